#!/usr/bin/env python3
"""Writes the ETSI seed scripts of fuzz_stack_calls (see fuzz_stack_calls.cpp
for the input format) into the directory given: the calls of the scenario
tests, told as the data link, layer 4 and the clock would tell them."""
import os
import sys

ETSI = 0                        # the harness's interface file of these calls
ACU = "ABCDEFGHIJKLMNORSU"      # order of the harness's ACU code table
DL = "abcdg"                    # establish in/co, release in/co, idle co


def rec(op, data=b""):
    data = bytes(data)
    assert len(data) < 256, len(data)
    return bytes([op, len(data)]) + data


def i_frame(*octets):
    return rec(0, bytes(octets))


def ui_frame(*octets):
    return rec(1, bytes(octets))


def dl(code, ces=1, tei=0):
    return rec(2, bytes([DL.index(code), ces, tei]))


def acu(code, conn, data=b"", sapi="a"):
    return rec(3, bytes([ACU.index(code), conn, 1 if sapi == "A" else 0]) + bytes(data))


def wait(ticks):
    return rec(4, bytes([ticks & 0xFF, ticks >> 8]))


def notice(what, nai=0, words=b""):   # 0 interface ready, 1 down, 2 TEI report
    return rec(5, bytes([what, nai]) + bytes(words))


def restart(of_cc=False):
    return rec(6, bytes([1 if of_cc else 0]))


def conn_rq(profile, called, calling="", complete=1, chan=0, uui=""):
    d = bytearray(84)
    d[2] = ord(profile)
    d[3] = complete
    for i in range(4, 9):
        d[i] = 0xFF
    d[9] = 1 if chan else 0
    d[11] = chan
    d[79], d[80], d[81] = len(called), len(calling), len(uui)
    for s in (called, calling, uui):
        d += s.encode() + b"\0"
    return bytes(d)


CLEAR = bytes(4)
CONN_RS = bytes([0, ord("U")]) + bytes(78)
OUT = 0x81          # our first outgoing call, as the network answers it
IN = 0x05           # the network's call
IN_ID = 31          # its connection on the layer-4 side (the first incoming)


def msg(cr, mtype, *elements):
    return i_frame(0x08, 0x01, cr, mtype, *[o for e in elements for o in e])


CAUSE_16 = [0x08, 0x02, 0x80, 0x90]
CAUSE_17 = [0x08, 0x02, 0x80, 0x91]
CHAN_B1 = [0x18, 0x01, 0x89]
SETUP_IN = [0x08, 0x01, IN, 0x05, 0x04, 0x03, 0x80, 0x90, 0xA3, 0x18, 0x01, 0x89,
            0x6C, 0x06, 0x01, 0x81, 0x35, 0x35, 0x35, 0x31,
            0x70, 0x07, 0x81, 0x35, 0x35, 0x35, 0x30, 0x30, 0x30]
SETUP_DATA = [0x08, 0x01, IN, 0x05, 0x04, 0x02, 0x88, 0x90, 0x18, 0x01, 0x8A,
              0x70, 0x07, 0x81, 0x35, 0x35, 0x35, 0x30, 0x30, 0x30, 0xA1]


def status(cr, cause, state):
    return msg(cr, 0x7D, [0x08, 0x02, 0x80, cause], [0x14, 0x01, state])


def outgoing(profile="V"):
    return acu("A", 1, conn_rq(profile, "5551234", "8001")) + dl("b")


def active_out():
    return outgoing() + msg(OUT, 0x02, CHAN_B1) + msg(OUT, 0x01) + msg(OUT, 0x07)


def incoming(frame=SETUP_IN, on_ui=True):
    head = dl("b") + (ui_frame(*frame) if on_ui else i_frame(*frame))
    return head


SEEDS = {
    "out_net_clears": active_out() + msg(OUT, 0x45, CAUSE_16) + acu("D", 1, CLEAR)
        + msg(OUT, 0x5A) + wait(10),
    "out_user_clears": active_out() + acu("C", 1, CLEAR) + msg(OUT, 0x4D, CAUSE_16) + wait(10),
    "out_refused": outgoing() + msg(OUT, 0x5A, CAUSE_17),
    "out_t303_twice": outgoing() + wait(100) + wait(100) + wait(100),
    "out_t310": outgoing() + msg(OUT, 0x02, CHAN_B1) + wait(700) + wait(100),
    "out_data_call": outgoing("D") + msg(OUT, 0x02, [0x18, 0x01, 0x8A]) + msg(OUT, 0x07)
        + acu("C", 1, CLEAR) + msg(OUT, 0x4D) + wait(10),
    "out_overlap": acu("A", 1, conn_rq("V", "55", complete=0)) + dl("b")
        + msg(OUT, 0x0D, CHAN_B1) + acu("N", 1, bytes([0, 0, 0, 0, 2]) + b"12")
        + acu("G", 1, bytes(8) + b"34\0") + wait(300) + msg(OUT, 0x02) + msg(OUT, 0x07),
    "out_progress_notify": active_out() + msg(OUT, 0x03, [0x1E, 0x02, 0x80, 0x88])
        + msg(OUT, 0x6E, [0x27, 0x01, 0x80]) + msg(OUT, 0x20, [0x7E, 0x03, 0x04, 0x41, 0x42])
        + msg(OUT, 0x62, [0x1C, 0x05, 0x91, 0xA1, 0x02, 0x02, 0x01])
        + acu("J", 1, bytes(4) + b"\x03hey") + acu("O", 1, bytes(12)),
    "out_suspend_resume": active_out() + acu("K", 1, bytes([0, 0, 2, ord("x")]))
        + msg(OUT, 0x2D) + acu("L", 2, bytes([0, 0, ord("V"), 0, 0, 2, ord("x")]))
        + i_frame(0x08, 0x01, 0x82, 0x2E, 0x18, 0x01, 0x89),
    "out_status_enquiry": active_out() + msg(OUT, 0x75) + acu("M", 1, bytes(4))
        + status(OUT, 0x9E, 10) + wait(90),
    "out_status_mismatch": active_out() + status(OUT, 0xE4, 7) + wait(5),
    "out_status_null": active_out() + status(OUT, 0xE5, 0),
    "out_delivered_link_reset": outgoing() + msg(OUT, 0x02, CHAN_B1) + msg(OUT, 0x01)
        + dl("a") + status(OUT, 0xA9, 10) + wait(200),
    "out_delivered_status_active": outgoing() + msg(OUT, 0x01, CHAN_B1) + status(OUT, 0x9E, 10),
    "out_link_lost_active": active_out() + dl("c") + wait(40) + dl("b") + wait(2000),
    "out_link_reinit_overlap": acu("A", 1, conn_rq("V", "55", complete=0)) + dl("b")
        + msg(OUT, 0x0D, CHAN_B1) + dl("a") + wait(100) + msg(OUT, 0x4D),
    "in_answered": incoming() + acu("B", IN_ID, CONN_RS)
        + i_frame(0x08, 0x01, IN, 0x0F) + i_frame(0x08, 0x01, IN, 0x45, *CAUSE_16)
        + acu("D", IN_ID, CLEAR) + i_frame(0x08, 0x01, IN, 0x5A),
    "in_user_refuses": incoming() + acu("C", IN_ID, bytes([0, 0, 0, 0x91]))
        + i_frame(0x08, 0x01, IN, 0x4D),
    "in_data_on_i": incoming(SETUP_DATA, on_ui=False) + acu("E", IN_ID, bytes(4))
        + acu("B", IN_ID, CONN_RS) + wait(80) + i_frame(0x08, 0x01, IN, 0x0F),
    "in_no_answer": incoming() + wait(3000) + wait(3000),
    "in_two_calls": incoming() + ui_frame(*(SETUP_IN[:2] + [0x06] + SETUP_IN[3:]))
        + acu("B", IN_ID, CONN_RS) + acu("C", IN_ID - 1, CLEAR),
    "restart_from_net": active_out() + i_frame(0x08, 0x01, 0x00, 0x46, 0x79, 0x01, 0x87)
        + wait(20) + acu("D", 1, CLEAR),
    "restart_by_management": active_out() + restart() + wait(100) + i_frame(0x08, 0x01, 0x80, 0x4E,
        0x79, 0x01, 0x87) + restart(True),
    "interface_notices": active_out() + notice(1) + notice(0) + notice(2, 0, bytes([0, 0, 0, 0, 0, 0, 1, 0]))
        + wait(20),
    "garbage": dl("b") + i_frame(0x41, 0x01, 0x05, 0x05) + i_frame(0x08) + i_frame(0x08, 0x02, 0x01)
        + i_frame(0x08, 0x01, 0x81, 0x7D) + i_frame(0x08, 0x01, 0x00, 0x7D, 0x14, 0x01, 0x3D)
        + i_frame(0x08, 0x01, 0x33, 0x07) + dl("d") + dl("g", 1) + dl("a", 2) + dl("a", 0),
    "acu_management": acu("H", 127, bytes([ord("A")] + [0] * 7), "A") + acu("I", 127, bytes(8), "A")
        + acu("R", 127, bytes(4), "A") + acu("S", 1, bytes(6)) + acu("U", 1, bytes(4)),
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "seeds")
    os.makedirs(out, exist_ok=True)
    for name, script in SEEDS.items():
        with open(os.path.join(out, name + ".bin"), "wb") as f:
            f.write(bytes([ETSI]) + script)


if __name__ == "__main__":
    main()
