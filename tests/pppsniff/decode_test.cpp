// The decoders on crafted trace messages: one row per frame, the line
// (or the start of it) each must print.
#include "ppp_decode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes msg(uint32_t type, uint32_t way, const std::string &name, const Bytes &frame)
{
    Bytes m(28, 0);
    for (int i = 0; i < 4; ++i) {
        m[static_cast<size_t>(i)] = static_cast<uint8_t>(type >> (24 - 8 * i));
        m[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(way >> (24 - 8 * i));
    }
    for (size_t i = 0; i < name.size() && i < 20; ++i)
        m[8 + i] = static_cast<uint8_t>(name[i]);
    m.insert(m.end(), frame.begin(), frame.end());
    return m;
}

pppsniff::Output run(const Bytes &m, bool x = false)
{
    pppsniff::Output o;
    pppsniff::pppdecode(m.data(), m.size(), x, "12:00:00", o);
    return o;
}

// The decoded line of a received M_DATA frame on hq_0, without the
// "12:00:00: hq_0 Recv: " prefix and the newline.
std::string line(const Bytes &frame)
{
    auto o = run(msg(0, 1, "hq_0", frame));
    const std::string pre = "12:00:00: hq_0 Recv: ";
    if (o.out.compare(0, pre.size(), pre) != 0 || o.out.back() != '\n')
        return "<bad prefix> " + o.out;
    return o.out.substr(pre.size(), o.out.size() - pre.size() - 1);
}

struct Case {
    const char *what;
    Bytes       frame;
    std::string text;
};

const std::string L = "LCP Packet ";
const std::string IDL = "[id: 01] [length: ";

const Case cases[] = {
    {"configure-request with MRU and magic",
     {0xff, 0x03, 0xc0, 0x21, 1, 1, 0, 14, 1, 4, 0x05, 0xdc, 5, 6, 1, 2, 3, 4},
     L + "Config Request  [id: 01] [length: 000e] \n\t  Maximun Receive unit: 1500 \n\t  Magic Number: 01020304 "},
    {"opening flag kept", {0x7e, 0xff, 0x03, 0xc0, 0x21, 2, 7, 0, 4}, L + "Config Ack      [id: 07] [length: 0004] "},
    {"no address field", {0xc0, 0x21, 4, 1, 0, 4}, L + "Config Reject   [id: 01] [length: 0004] "},
    {"LCP length below 4", {0xc0, 0x21, 1, 1, 0, 3}, L + "Config Request Invalid LCP Frame length "},
    {"MRU length 5", {0xc0, 0x21, 1, 1, 0, 13, 1, 5, 5, 0xdc, 0, 5, 6, 1, 2, 3, 4},
     L + "Config Request  [id: 01] [length: 000d] \n\t  Incorrect MRU length "},
    {"option type 6", {0xc0, 0x21, 1, 1, 0, 8, 6, 4, 0, 0}, L + "Config Request  [id: 01] [length: 0008] \n\t  Incorrect LCP option: 06 "},
    {"zero option length", {0xc0, 0x21, 1, 1, 0, 8, 5, 0, 0, 0}, L + "Config Request  [id: 01] [length: 0008] \n\t  Incorrect Magic Number option length "},
    {"option past the frame's end", {0xc0, 0x21, 1, 1, 0, 12, 2, 6, 0xff},
     L + "Config Request  [id: 01] [length: 000c] \n\t  Async Control Character Map: ff000000 "},
    {"CHAP MD5 and PAP", {0xc0, 0x21, 1, 1, 0, 13, 3, 5, 0xc2, 0x23, 5, 3, 4, 0xc0, 0x23},
     L + "Config Request  [id: 01] [length: 000d] \n\t  Authentication protocol: CHAP using MD5 algorithm "
         "\n\t  Authentication protocol: PAP "},
    {"unknown authentication protocol", {0xc0, 0x21, 1, 1, 0, 12, 3, 4, 0x12, 0x34, 7, 2},
     L + "Config Request  [id: 01] [length: 000c] \n\t  Invalid Authentication protocol 1234"},
    {"quality protocol with data", {0xc0, 0x21, 1, 1, 0, 12, 4, 8, 0xc0, 0x25, 0, 0, 0, 100},
     L + "Config Request  [id: 01] [length: 000c] \n\t  Link Quality protocol Data: 00 00 00 64 "},
    {"compressions, FCS, pad, MRRU, SSNHF",
     {0xc0, 0x21, 1, 1, 0, 21, 7, 2, 8, 2, 9, 3, 2, 10, 3, 9, 17, 4, 0x05, 0xdc, 18, 2},
     L + "Config Request  [id: 01] [length: 0015] \n\t  Protocol Field Compression \n\t  Address and Control Field "
         "Compression \n\t  FCS-Alternatives: CCITT 16-bit FCS \n\t  Self-Describing-Pad: Maximum 9 \n\t  Multilink "
         "Max-Receive-Reconstructed-Unit: 1500 \n\t  Multilink Short-Sequence-Number-Header-Format "},
    {"FCS combination", {0xc0, 0x21, 1, 1, 0, 7, 9, 3, 6}, L + "Config Request  [id: 01] [length: 0007] \n\t  FCS-Alternatives: <Incorrect value 6> "},
    {"callback dialing string, then MRU", {0xc0, 0x21, 1, 1, 0, 14, 13, 6, 1, '1', '2', '3', 1, 4, 0x01, 0x00},
     L + "Config Request  [id: 01] [length: 000e] \n\t  Callback: Dialing string (123)\n\t  Maximun Receive unit: 256 "},
    {"callback message with a control character", {0xc0, 0x21, 1, 1, 0, 10, 13, 6, 9, 0x1b, '[', '2'},
     L + "Config Request  [id: 01] [length: 000a] \n\t  Callback: <Invalid Operation value (9)> (\\x1b[2)"},
    {"discriminator class 3 length 8", {0xc0, 0x21, 1, 1, 0, 12, 19, 8, 3, 1, 2, 3, 4, 5},
     L + "Config Request  [id: 01] [length: 000c] \n\t  Multilink Endpoint-Discriminator: IEEE 802.1 Globally Assigned "
         "MAC Address <Invalid address length (5)> "},
    {"discriminator MAC", {0xc0, 0x21, 1, 1, 0, 13, 19, 9, 3, 0, 0x11, 0x22, 0x33, 0x44, 0xab},
     L + "Config Request  [id: 01] [length: 000d] \n\t  Multilink Endpoint-Discriminator: IEEE 802.1 Globally Assigned "
         "MAC Address (00:11:22:33:44:ab)"},
    {"discriminator IP and directory number", {0xc0, 0x21, 1, 1, 0, 17, 19, 7, 2, 10, 0, 0, 1, 19, 6, 5, 1, 2, 3},
     L + "Config Request  [id: 01] [length: 0011] \n\t  Multilink Endpoint-Discriminator: Internet Protocol (IP) Address "
         "(10.0.0.1) \n\t  Multilink Endpoint-Discriminator: Public Switched Network Directory Number (1 2 3 ) "},
    {"discriminator null class with address, bad class", {0xc0, 0x21, 1, 1, 0, 12, 19, 4, 0, 0xaa, 19, 3, 9},
     L + "Config Request  [id: 01] [length: 000c] \n\t  Multilink Endpoint-Discriminator: Null Class <Invalid Address "
         "(aa)> \n\t  Multilink Endpoint-Discriminator: <invalid class (9) "},
    {"terminate with letters", {0xc0, 0x21, 5, 2, 0, 11, 'g', 'o', 'o', 'd', 'b', 'y', 'e'},
     L + "Terminate Request [id: 02] [length: 000b] \n\t Data: 67 6f 6f 64 62 79 65  (goodbye)"},
    {"terminate with a blank", {0xc0, 0x21, 6, 2, 0, 7, 'a', ' ', 'b'},
     L + "Terminate Ack     [id: 02] [length: 0007] \n\t Data: 61 20 62 "},
    {"terminate length 3", {0xc0, 0x21, 5, 2, 0, 3}, L + "Terminate Request Invalid Terminate Packet "},
    {"protocol-reject of CCP", {0xc0, 0x21, 8, 3, 0, 10, 0x80, 0xfd, 14, 4, 0, 4},
     L + "Protocol Reject [id: 03] [length: 000a] \n\t  Rejected Protocol: 80fd \n\t  Rejected Packet:\n\t  Incorrect "
         "LCP Packet "},
    {"code-reject of a code-reject", {0xc0, 0x21, 7, 3, 0, 12, 7, 4, 0, 8, 9, 5, 0, 8},
     L + "Code Reject [id: 03] [length: 000c] \n\t  Rejected Packet:\n\t  Code Reject [id: 04] [length: 0008] "
         "\n\t  Rejected Packet:\n\t  Echo Request    [id: 05] [length: 0008] \n\t  Magic Number: 00000000 \n\t  No Data. "},
    {"code-reject too short", {0xc0, 0x21, 7, 3, 0, 2}, L + "Code Reject Invalid Code Reject Packet "},
    {"echo request no data", {0xc0, 0x21, 9, 4, 0, 8, 0xde, 0xad, 0xbe, 0xef},
     L + "Echo Request    [id: 04] [length: 0008] \n\t  Magic Number: deadbeef \n\t  No Data. "},
    {"echo reply with data", {0xc0, 0x21, 10, 4, 0, 10, 0, 0, 0, 1, 0xab, 0xcd},
     L + "Echo Reply      [id: 04] [length: 000a] \n\t  Magic Number: 00000001 \n\t Data: ab cd "},
    {"echo length 6", {0xc0, 0x21, 11, 4, 0, 6, 1, 2}, L + "Discard Request [id: 04] [length: 0006] \n\t  Magic Number: 01020000 "},
    {"echo length 3", {0xc0, 0x21, 9, 4, 0, 3}, L + "Echo Request    Invalid Packet length "},
    {"identification", {0xc0, 0x21, 12, 5, 0, 11, 0, 0, 0, 0, 'h', 'q', '1'},
     L + "Identification [id: 05] [length: 000b] \n\t  Magic Number: 00000000 \n\t  Data: 68 71 31  (hq1)"},
    {"LCP code 0 and 13", {0xc0, 0x21, 13, 1, 0, 4}, L + "Incorrect LCP Packet "},
    {"PAP request", {0xc0, 0x23, 1, 9, 0, 18, 5, 'a', 'l', 'i', 'c', 'e', 6, 's', 'e', 'c', 'r', 'e', 't'},
     "PAP Packet Authenticate Request [id: 09] [length: 0012] \n\t  Peer  ID: 61 6c 69 63 65  (alice)\n\t  "
     "Password: ******"},
    {"PAP request peer-ID with escape", {0xc0, 0x23, 1, 9, 0, 9, 3, 'a', 0x07, 0x9b, 0},
     "PAP Packet Authenticate Request [id: 09] [length: 0009] \n\t  Peer  ID: 61 07 9b  (a\\x07\\x9b)\n\t  Password: "},
    {"PAP nak empty", {0xc0, 0x23, 3, 9, 0, 5, 0}, "PAP Packet Authenticate Nak [id: 09] [length: 0005] \n\t  No message "},
    {"PAP ack message", {0xc0, 0x23, 2, 9, 0, 8, 3, 'o', 'k', '\n'},
     "PAP Packet Authenticate Ack [id: 09] [length: 0008] \n\t  Message: ok\\x0a"},
    {"PAP code 4", {0xc0, 0x23, 4, 9, 0, 4}, "PAP Packet Incorrect PAP Packet "},
    {"CHAP challenge with name", {0xc2, 0x23, 1, 2, 0, 11, 2, 'x', 'y', 'h', 'q', 'x', 'y'},
     "CHAP Packet Challenge [id: 02] [length: 000b] \n\t  Value: 78 79  (xy)\n\t  Name : 68 71 78 79  (hqxy)"},
    {"CHAP response value with zero", {0xc2, 0x23, 2, 2, 0, 9, 4, 0x81, 0x7f, 0, 1},
     "CHAP Packet Response [id: 02] [length: 0009] \n\t  Value: 81 7f "},
    {"CHAP success, failure, bad code", {0xc2, 0x23, 3, 2, 0, 4}, "CHAP Packet Success [id: 02] [length: 0004] "},
    {"CHAP failure", {0xc2, 0x23, 4, 2, 0, 6, 'n', 'o'}, "CHAP Packet Failure [id: 02] [length: 0006] "},
    {"CHAP code 9", {0xc2, 0x23, 9, 2, 0, 4}, "CHAP Packet Invalid CHAP code 0x9 "},
    {"IPCP VJ and address", {0x80, 0x21, 1, 1, 0, 16, 2, 6, 0x00, 0x2d, 15, 1, 3, 6, 192, 168, 1, 2},
     "NCP Packet Internet Protocol Config Request  [id: 01] [length: 0010] \n\t  IP Compression Protocol Van Jacobson "
     "\n\t Max  Slot ID: 0f \n\t Comp Slot ID: 01 \n\t  IP Address: 192.168.1.2"},
    {"IPCP unknown type skipped", {0x80, 0x21, 4, 1, 0, 16, 0x81, 6, 1, 1, 1, 1, 3, 6, 10, 0, 0, 1},
     "NCP Packet Internet Protocol Config Reject  [id: 01] [length: 0010] \n\t  IP Address: 10.0.0.1"},
    {"IPCP bad address length, deprecated option", {0x80, 0x21, 3, 1, 0, 21, 1, 10, 1, 2, 3, 4, 5, 6, 7, 8, 3, 5, 1, 2, 3},
     "NCP Packet Internet Protocol Config Nak      [id: 01] [length: 0015] \n\t  IP-Addresses option has been "
     "deprecated \n\t  IP Address: \n\t  Invalid Packet length "},
    {"IPCP old VJ with data, short compression", {0x80, 0x21, 2, 1, 0, 14, 2, 5, 0, 0x37, 9, 2, 3, 0, 0x21},
     "NCP Packet Internet Protocol Config Ack      [id: 01] [length: 000e] \n\t  IP Compression Protocol Van Jacobson "
     "(old mode) \n\t  Data: 09 \n\t  IP Compression Protocol Invalid Packet length "},
    {"IPCP zero length option", {0x80, 0x21, 1, 1, 0, 8, 0x81, 0, 3, 6}, "NCP Packet Internet Protocol Config Request  [id: 01] [length: 0008] "},
    {"IPCP unknown code", {0x80, 0x21, 9, 1, 0, 4}, "NCP Packet Internet Protocol Unknown NCP request (09) "},
    {"CCP reset request", {0x80, 0xfd, 14, 6, 0, 4}, "Compression Control Protocol Reset Request  [id: 06] [length: 0004] "},
    {"CCP reset ack, unknown", {0x80, 0xfd, 15, 6, 0, 4}, "Compression Control Protocol Reset Ack  [id: 06] [length: 0004] "},
    {"CCP code 8", {0x80, 0xfd, 8, 6, 0, 4}, "Compression Control Protocol Unknown CCP request (08) "},
    {"IP one-byte protocol", {0x21, 0x45}, "Internet Protocol Packet "},
    {"IP two-byte protocol", {0x00, 0x21, 0x45}, "Internet Protocol Packet "},
    {"VJ old mode", {0xff, 0x03, 0x00, 0x37}, "VJ (old mode)   TCP/IP Packet "},
    {"unknown protocol", {0xff, 0x03, 0x12, 0x34}, "Unknown Protocol id (0x1234) "},
    {"empty frame", {}, "Unknown Protocol id (0x0) "},
    {"multilink full fragment", {0x00, 0x3d, 0xc0, 0x00, 0x00, 0x07, 0x00, 0x21},
     "Multi-Link Protocol Packet (Full Frag)  Sequence [0007] \n\t Internet Protocol Packet "},
    {"multilink begin, one-byte LCP? odd inner", {0x00, 0x3d, 0x80, 0x01, 0x00, 0x00, 0x21},
     "Multi-Link Protocol Packet (Begin Frag) Sequence [10000] \n\t Internet Protocol Packet "},
    {"multilink end, inner LCP", {0x00, 0x3d, 0x40, 0, 0, 1, 0xc0, 0x21, 6, 1, 0, 4},
     "Multi-Link Protocol Packet (End Frag)   Sequence [0001] \n\t LCP Packet Terminate Ack     [id: 01] [length: 0004] "},
    {"multilink inter", {0x00, 0x3d, 0x00, 0, 0, 2, 0x00, 0xfd},
     "Multi-Link Protocol Packet (Inter Frag) Sequence [0002] \n\t Compressed Packet "},    {"multilink sequence of 24 bits", {0x00, 0x3d, 0x00, 0xff, 0xff, 0xfe, 0x00, 0x21},
     "Multi-Link Protocol Packet (Inter Frag) Sequence [fffffe] \n\t Internet Protocol Packet "},
    {"802.1d hello without address field", {0x02, 0x01}, "802.1d Hello Packet "},
    {"bytes after the packet's length", {0xc0, 0x21, 1, 1, 0, 8, 1, 4, 0x05, 0xdc, 5, 6, 1, 2, 3, 4},
     L + "Config Request  [id: 01] [length: 0008] \n\t  Maximun Receive unit: 1500 "},
    {"closing flag ends the options", {0xc0, 0x21, 1, 1, 0, 14, 1, 4, 0x05, 0xdc, 0x7e, 6, 1, 2, 3, 4},
     L + "Config Request  [id: 01] [length: 000e] \n\t  Maximun Receive unit: 1500 "},
    {"authentication algorithm other than MD5, CHAP with data",
     {0xc0, 0x21, 1, 1, 0, 15, 3, 5, 0xc2, 0x23, 0x80, 3, 6, 0xc2, 0x23, 5, 1},
     L + "Config Request  [id: 01] [length: 000f] \n\t  Authentication protocol: CHAP (80) \n\t  Authentication "
         "protocol: CHAP Data: 05 01 "},
    {"quality: unknown protocol, five bytes", {0xc0, 0x21, 1, 1, 0, 13, 4, 4, 0x00, 0x12, 4, 5, 0xc0, 0x25, 7},
     L + "Config Request  [id: 01] [length: 000d] \n\t  Unknown Quality protocol: 12 \n\t  Link Quality protocol "
         "Data: 07 "},
    {"FCS null, 32-bit, 3", {0xc0, 0x21, 1, 1, 0, 13, 9, 3, 1, 9, 3, 4, 9, 3, 3},
     L + "Config Request  [id: 01] [length: 000d] \n\t  FCS-Alternatives: Null FCS \n\t  FCS-Alternatives: CCITT 32-bit "
         "FCS \n\t  FCS-Alternatives: <Incorrect value 3> "},
    {"callback operations 0, 2-5, a one-byte message",
     {0xc0, 0x21, 1, 1, 0, 23, 13, 3, 0, 13, 3, 2, 13, 3, 3, 13, 3, 4, 13, 3, 5, 13, 4, 2, 'x'},
     L + "Config Request  [id: 01] [length: 0017] \n\t  Callback: location determined by user authentication "
         "\n\t  Callback: Location identifier \n\t  Callback: E.164 number \n\t  Callback: Distinguished name "
         "\n\t  Callback: <Invalid Operation value (5)> \n\t  Callback: Location identifier (x)"},
    {"discriminator local and magic block",
     {0xc0, 0x21, 1, 1, 0, 15, 19, 6, 1, 0xab, 0x01, 0x02, 19, 5, 4, 0xde, 0xad},
     L + "Config Request  [id: 01] [length: 000f] \n\t  Multilink Endpoint-Discriminator: Locally Assigned Address "
         "(ab0102) \n\t  Multilink Endpoint-Discriminator: PPP Magic-Number Block (dead) "},
    {"discriminator IP length 8, MAC length 10",
     {0xc0, 0x21, 1, 1, 0, 22, 19, 8, 2, 10, 0, 0, 1, 9, 19, 10, 3, 0, 1, 2, 3, 4, 5, 6},
     L + "Config Request  [id: 01] [length: 0016] \n\t  Multilink Endpoint-Discriminator: Internet Protocol (IP) Address "
         "<Invalid IP address length (5)> \n\t  Multilink Endpoint-Discriminator: IEEE 802.1 Globally Assigned MAC "
         "Address <Invalid address length (7)> "},
    {"code-reject length 3", {0xc0, 0x21, 7, 3, 0, 3}, L + "Code Reject Invalid Code Reject Packet "},
    {"protocol-reject length 3", {0xc0, 0x21, 8, 3, 0, 3}, L + "Protocol Reject Invalid Code Reject Packet "},
    {"protocol-reject length 4", {0xc0, 0x21, 8, 3, 0, 4, 0xc0, 0x23, 1, 2, 0, 4},
     L + "Protocol Reject [id: 03] [length: 0004] \n\t  Rejected Protocol: c023 \n\t  Rejected Packet:\n\t  Config "
         "Request  [id: 02] [length: 0004] "},
    {"echo length 4", {0xc0, 0x21, 9, 4, 0, 4}, L + "Echo Request    [id: 04] [length: 0004] \n\t  Magic Number: 00000000 "},
    {"PAP peer-ID cut at a zero byte", {0xc0, 0x23, 1, 9, 0, 10, 3, 'a', 0, 'b', 1, 'p'},
     "PAP Packet Authenticate Request [id: 09] [length: 000a] \n\t  Peer  ID: 61  (a)\n\t  Password: *"},
    {"PAP ack one-byte message", {0xc0, 0x23, 2, 9, 0, 6, 1, 'k'},
     "PAP Packet Authenticate Ack [id: 09] [length: 0006] \n\t  Message: k"},
    {"CHAP challenge empty value, name", {0xc2, 0x23, 1, 2, 0, 7, 0, 'h', 'q'},
     "CHAP Packet Challenge [id: 02] [length: 0007] \n\t  Value:  ()\n\t  Name : 68 71  (hq)"},
    {"IPCP compression protocols, address length 7",
     {0x80, 0x21, 1, 1, 0, 25, 2, 4, 0x00, 0x21, 2, 4, 0x00, 0x2f, 2, 6, 0x00, 0x99, 1, 2, 3, 7, 1, 2, 3, 4, 5},
     "NCP Packet Internet Protocol Config Request  [id: 01] [length: 0019] \n\t  IP Compression Protocol \n\t  Type IP "
     "not compressed \n\t  IP Compression Protocol \n\t  Uncompressed TCP \n\t  IP Compression Protocol Unknown "
     "Protocol [0099] \n\t  Data: 01 02 \n\t  IP Address: \n\t  Invalid Packet length "},
    {"IPCP option of length 1", {0x80, 0x21, 1, 1, 0, 12, 0x81, 1, 3, 6, 10, 0, 0, 1},
     "NCP Packet Internet Protocol Config Request  [id: 01] [length: 000c] "},
    {"IPCP terminate request", {0x80, 0x21, 5, 1, 0, 4},
     "NCP Packet Internet Protocol Terminate Request  [id: 01] [length: 0004] "},
    {"IPCP terminate ack", {0x80, 0x21, 6, 1, 0, 4}, "NCP Packet Internet Protocol Terminate Ack      [id: 01] [length: 0004] "},
    {"IPCP code reject, the last code", {0x80, 0x21, 7, 1, 0, 4},
     "NCP Packet Internet Protocol Code Reject  [id: 01] [length: 0004] "},
    {"IPCP code 8", {0x80, 0x21, 8, 1, 0, 4}, "NCP Packet Internet Protocol Unknown NCP request (08) "},
    {"CCP config request, the first code", {0x80, 0xfd, 1, 6, 0, 4},
     "Compression Control Protocol Config Request  [id: 06] [length: 0004] "},
    {"CCP code reject, the last code", {0x80, 0xfd, 7, 6, 0, 4},
     "Compression Control Protocol Code Reject  [id: 06] [length: 0004] "},
    {"CCP code 0", {0x80, 0xfd, 0, 6, 0, 4}, "Compression Control Protocol Unknown CCP request (00) "},
};

TEST(PppDecode, CraftedFrames)
{
    for (auto &c : cases)
        EXPECT_EQ(line(c.frame), c.text) << c.what;
}

// Each LCP option's length check at its edge: the length it must have (or
// the least), one below, and one above.
TEST(PppDecode, LcpOptionLengthEdges)
{
    struct {
        uint8_t     type, n;
        bool        at_least;
        Bytes       body;   // n - 2 bytes
        const char *good, *bad;
    } rows[] = {
        {1, 4, false, {0x05, 0xdc}, "Maximun Receive unit: 1500 ", "\n\t  Incorrect MRU length "},
        {2, 6, false, {0, 0, 0, 0}, "Async Control Character Map: ", "\n\t  Incorrect Async Control Character Map length "},
        {3, 4, true, {0xc0, 0x23}, "Authentication protocol: PAP ", "\n\t  Incorrect Authentication Protocol length "},
        {4, 4, true, {0xc0, 0x25}, "Link Quality protocol ", "\n\t  Incorrect Quality protocol option length "},
        {5, 6, false, {1, 2, 3, 4}, "Magic Number: 01020304 ", "\n\t  Incorrect Magic Number option length "},
        {7, 2, false, {}, "Protocol Field Compression ", "\n\t  Incorrect Protocol Field Compression option length "},
        {8, 2, false, {}, "Address and Control Field Compression ",
         "\n\t  Incorrect length for Address and Control Field Compression "},
        {9, 3, false, {1}, "FCS-Alternatives: Null FCS ", "\n\t  Incorrect FCS-Alternatives length "},
        {10, 3, false, {9}, "Self-Describing-Pad: Maximum 9 ", "\n\t  Incorrect Self-Describing-Pad length "},
        {13, 3, true, {1}, "Callback: Dialing string ", "\n\t  Incorrect Callback length "},
        {17, 4, false, {0x05, 0xdc}, "Max-Receive-Reconstructed-Unit: 1500 ", "\n\t  Invalid Multilink-MRRU length "},
        {18, 2, false, {}, "Short-Sequence-Number-Header-Format ", "\n\t  Invalid Multilink-SSNHF length "},
        {19, 3, true, {0}, "Endpoint-Discriminator: Null Class ",
         "\n\t  Invalid Multilink-Endpoint-Discriminator length "},
    };
    for (auto &r : rows) {
        for (int d : {-1, 0, 1}) {
            Bytes body = r.body;
            body.push_back(0x21);   // the byte one above reads
            uint8_t n = static_cast<uint8_t>(r.n + d);
            uint8_t len = static_cast<uint8_t>(4 + 2 + body.size());
            Bytes f = {0xc0, 0x21, 1, 1, 0, len, r.type, n};
            for (uint8_t b : body)
                f.push_back(b);
            char head[64];
            snprintf(head, sizeof head, "Config Request  [id: 01] [length: %.4x] ", len);
            std::string got = line(f), what = std::to_string(r.type) + " length " + std::to_string(n);
            if (d == -1 || (d == 1 && !r.at_least)) {
                EXPECT_EQ(got, L + head + r.bad) << what;
            } else {
                EXPECT_EQ(got.find(r.bad), std::string::npos) << what;
                EXPECT_NE(got.find(r.good), std::string::npos) << what << ": " << got;
            }
        }
    }
}

// Every protocol name as it stands, and numbers next to them unknown.
TEST(PppDecode, EveryProtocolName)
{
    struct {
        uint16_t    proto;
        const char *name;
    } rows[] = {
        {0x0021, "Internet Protocol Packet "},
        {0x0023, "OSI Network Layer Packet "},
        {0x0025, "Xerox NS IDP Packet "},
        {0x0027, "DECnet Phase IV Packet "},
        {0x0029, "Appletalk Packet "},
        {0x002b, "Novel IPX Packet "},
        {0x002d, "VJ Compressed   TCP/IP Packet "},
        {0x002f, "VJ Uncompressed TCP/IP Packet "},
        {0x0031, "Bridging PDU "},
        {0x0033, "Stream Protocol (ST-II) Packet "},
        {0x0035, "Banyan Vines Packet "},
        {0x0037, "VJ (old mode)   TCP/IP Packet "},
        {0x00fd, "Compressed Packet "},
        {0x0201, "802.1d Hello Packet "},
        {0x0231, "Luxcom Packet "},
        {0x0233, "Sigma Network Systems Packet "},
        {0x8023, "NCP Packet OSI Network layer "},
        {0x8025, "NCP Packet Xerox NS IDP "},
        {0x8027, "NCP Packet DECnet Phase IV "},
        {0x8029, "NCP Packet Appletalk "},
        {0x802b, "NCP Packet Novell IPX "},
        {0x8031, "NCP Packet Bridging PDU "},
        {0x8033, "NCP Packet Stream Protocol (ST-II) "},
        {0x8035, "NCP Packet Banyan Vines "},
        {0x803d, "NCP Multi-Link Protocol "},
        {0x803f, "NETBIOS Framing Control Protocol "},
        {0x8041, "Cisco Systems Control Protocol "},
        {0x8043, "Ascom Timeplex "},
        {0x8045, "Fujitsu LBLB Control Protocol "},
        {0x8047, "DCA Remote Lan Network Control Protocol "},
        {0x8049, "Serial Data Control Protocol "},
        {0x804b, "SNA over 802.2 Control Protocol "},
        {0x804d, "SNA Control Protocol "},
        {0x804f, "IP6 Header Compression Control Protocol "},
        {0x806f, "Stampede Bridging Control Protocol "},
        {0x80fb, "Compression on single link in Multilink group control "},
        {0xc025, "LQM Packet "},
        {0x0039, nullptr},
        {0x0203, nullptr},
        {0x8001, nullptr},
        {0x80ff, nullptr},
        {0xc027, nullptr},
    };
    for (auto &r : rows) {
        char unknown[40];
        snprintf(unknown, sizeof unknown, "Unknown Protocol id (0x%x) ", r.proto);
        Bytes f = {0xff, 0x03, static_cast<uint8_t>(r.proto >> 8), static_cast<uint8_t>(r.proto)};
        EXPECT_EQ(line(f), r.name ? r.name : unknown) << std::hex << r.proto;
    }
    // The ones decoded further, by the start of their line.
    struct {
        uint16_t    proto;
        const char *name;
    } decoded[] = {{0x003d, "Multi-Link Protocol Packet "}, {0x8021, "NCP Packet Internet Protocol "},
                   {0x80fd, "Compression Control Protocol "}, {0xc021, "LCP Packet "},
                   {0xc023, "PAP Packet "},                  {0xc223, "CHAP Packet "}};
    for (auto &r : decoded) {
        Bytes f = {0xff, 0x03, static_cast<uint8_t>(r.proto >> 8), static_cast<uint8_t>(r.proto)};
        EXPECT_EQ(line(f).rfind(r.name, 0), 0u) << std::hex << r.proto;
    }
}

TEST(PppDecode, LineStartAndErrors)
{
    const Bytes ipcp = {0xff, 0x03, 0x80, 0x21, 5, 1, 0, 4};
    struct {
        const char *what;
        Bytes       m;
        std::string out, err;
    } rows[] = {
        {"no name", msg(0, 2, "", {0x21}), "12:00:00: <noname> Send: Internet Protocol Packet \n", ""},
        {"M_CTL decoded", msg(13, 1, "a_0", {0x21}), "12:00:00: a_0 Recv: Internet Protocol Packet \n", ""},
        {"M_PROTO silent", msg(1, 1, "a_0", ipcp), "", ""},
        {"M_IOCTL silent", msg(14, 1, "a_0", ipcp), "", ""},
        {"bad control field", msg(0, 1, "a_0", {0xff, 0x05, 0xc0, 0x21}), "a_0 Recv:  Invalid control field\n", ""},
        {"control field 00", msg(0, 2, "a_0", {0xff, 0x00, 0x00, 0x21}), "a_0 Send:  Invalid control field\n", ""},
        {"name with escape", msg(0, 1, "a\x1b]0;x", {0x21}), "12:00:00: a\\x1b]0;x Recv: Internet Protocol Packet \n", ""},
        {"wrong direction", msg(0, 3, "a", {0x21}),
         "\n\t  00 00 00 00 00 00 00 03 61 00 00 00 00 00 00 00 \t\"........a.......\"\n\t  "
         "00 00 00 00 00 00 00 00 00 00 00 00 21          \t\"............!   \"\n\t  \n",
         "Error: incorrect message received (wrong msgway 3)\n"},
    };
    for (auto &r : rows) {
        auto o = run(r.m);
        EXPECT_EQ(o.out, r.out) << r.what;
        EXPECT_EQ(o.err, r.err) << r.what;
    }
    // A name fills its 20-byte field with no NUL: never read past it.
    Bytes m = msg(0, 1, std::string(20, 'n'), {0x21});
    EXPECT_EQ(pppsniff::conn_name(m.data()), std::string(20, 'n'));
}

TEST(PppDecode, ReaderChecksAndNameFilter)
{
    const Bytes ip = {0x21, 0x45};
    const std::string a0 = "12:00:00: a_0 Recv: Internet Protocol Packet \n";
    struct {
        const char              *what;
        std::vector<std::string> names;
        Bytes                    m;
        int                      len;   // -1: no data part; else m's size
        std::string              out, err;
    } rows[] = {
        {"20 bytes", {}, Bytes(20), 20, "", "Error: received message size (20) incorrect\n"},
        {"27 bytes", {}, Bytes(27), 27, "", "Error: received message size (27) incorrect\n"},
        {"no data part", {}, {}, -1, "", "Error: received message size (-1) incorrect\n"},
        {"header only", {}, msg(0, 1, "a_0", {}), 28, "12:00:00: a_0 Recv: Unknown Protocol id (0x0) \n", ""},
        {"other link dropped", {"a_0", "b_0"}, msg(0, 1, "c_0", ip), 30, "", ""},
        {"listed once", {"a_0", "b_0"}, msg(0, 1, "a_0", ip), 30, a0, ""},
        {"listed twice", {"a_0", "b_0", "a_0"}, msg(0, 1, "a_0", ip), 30, a0 + a0, ""},
        {"case-sensitive, whole name", {"A_0", "a_"}, msg(0, 1, "a_0", ip), 30, "", ""},
    };
    for (auto &r : rows) {
        pppsniff::Settings s;
        s.names = r.names;
        s.msgdump = true;   // printed only without names
        pppsniff::Output o;
        pppsniff::handle(r.m.data(), r.len, s, "12:00:00", o);
        if (r.names.empty() && !r.out.empty())
            EXPECT_EQ(o.out.find("-------- Dump of received message --- \nMessage length: 28\n"), 0u) << r.what;
        else
            EXPECT_EQ(o.out, r.out) << r.what;
        EXPECT_EQ(o.err, r.err) << r.what;
    }
    // Without "~" no message dump.
    pppsniff::Output o;
    Bytes m = msg(0, 1, "a_0", ip);
    pppsniff::handle(m.data(), static_cast<int>(m.size()), pppsniff::Settings{}, "12:00:00", o);
    EXPECT_EQ(o.out, a0);
}

// The message dump's names of the STREAMS types and directions.
TEST(PppDecode, MessageDumpNames)
{
    struct {
        uint32_t    type, way;
        const char *type_name, *way_name;
    } rows[] = {
        {0, 1, "M_DATA ", "UPSTREAM "},       {1, 2, "M_PROTO ", "DOWNSTREAM "},  {14, 0, "M_IOCTL ", "UNKNOWN [0] "},
        {129, 3, "M_IOCACK ", "UNKNOWN [3] "}, {131, 1, "M_PCPROTO ", "UPSTREAM "}, {2, 1, "UNKNOWN [2] ", "UPSTREAM "},
        {128, 1, "UNKNOWN [128] ", "UPSTREAM "}, {130, 1, "UNKNOWN [130] ", "UPSTREAM "},
    };
    for (auto &r : rows) {
        pppsniff::Output o;
        Bytes m = msg(r.type, r.way, "x_1", {});
        pppsniff::printmsg(m.data(), m.size(), o);
        EXPECT_EQ(o.out, std::string("Message length: 28\nMessage type  : ") + r.type_name + "\nMessage way   : " +
                             r.way_name + "\nConn Name     : x_1\nContent:\n\n\n")
            << r.type << " " << r.way;
    }
}

TEST(PppDecode, Dumps)
{
    Bytes f(20);
    for (size_t i = 0; i < f.size(); ++i)
        f[i] = static_cast<uint8_t>(0x30 + i);
    std::string d;
    pppsniff::dumpmsg(f.data(), f.size(), "\n\t  ", d);
    EXPECT_EQ(d, "\n\t  30 31 32 33 34 35 36 37 38 39 3a 3b 3c 3d 3e 3f \t\"0123456789:;<=>?\"\n\t  40 41 42 43 " +
                     std::string(36, ' ') + "\t\"@ABC" + std::string(12, ' ') + "\"\n\t  \n");
    d.clear();
    pppsniff::dumpmsg(f.data(), 16, nullptr, d);
    EXPECT_EQ(d, "\n30 31 32 33 34 35 36 37 38 39 3a 3b 3c 3d 3e 3f \t\"0123456789:;<=>?\"\n\n");

    // -x and "~": a PAP password is dumped as '*', its peer-ID as it is.
    Bytes pap = {0xff, 0x03, 0xc0, 0x23, 1, 1, 0, 10, 2, 'i', 'd', 2, 'p', 'w'};
    auto o = run(msg(0, 2, "a_0", pap), true);
    EXPECT_NE(o.out.find("ff 03 c0 23 01 01 00 0a 02 69 64 02 2a 2a    "), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("\"...#.....id.**  \""), std::string::npos) << o.out;
    EXPECT_EQ(o.out.find("70 77"), std::string::npos);
    pppsniff::Output p;
    Bytes m = msg(0, 2, "", pap);
    pppsniff::printmsg(m.data(), m.size(), p);
    EXPECT_EQ(p.out, "Message length: 42\nMessage type  : M_DATA \nMessage way   : DOWNSTREAM \nConn Name     : "
                     "<empty>\nContent:\n\nff 03 c0 23 01 01 00 0a 02 69 64 02 2a 2a       \t\"...#.....id.**  \"\n\n");
    p = {};
    m = msg(13, 9, "b_1", {});
    pppsniff::printmsg(m.data(), m.size(), p);
    EXPECT_EQ(p.out, "Message length: 28\nMessage type  : UNKNOWN [13] \nMessage way   : UNKNOWN [9] \nConn Name     : "
                     "b_1\nContent:\n\n\n");
}

}  // namespace
