// Strings, key/value lists, the framework's constants and its database of
// providers.
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "voz/voz.h"

const VozKVList VozNullKVListC;

const VozString VozFormatClassK("FORMAT_CLASS");
const VozString VozFormatBandwidthK("FORMAT_BANDWIDTH");
const VozString VozFormatFramingK("FORMAT_FRAMING");
const VozString VozFormatProtocolK("FORMAT_PROTOCOL");
const VozString VozFormatDataC("DATA");
const VozString VozFormatIPC("IP");
const VozString VozFormatHDLCC("HDLC");
const VozString VozFormatVoiceC("VOICE");
const VozString VozConfigInputK("CONFIG_INPUT");
const VozString VozConfigOutputK("CONFIG_OUTPUT");
const VozString VozConfigStreamC("STREAM");
const VozString VozConfigInputFdK("INPUT_STREAM_FD");
const VozString VozConfigOutputFdK("OUTPUT_STREAM_FD");

const char *voz_db_path = "/etc/opt/KRVLisdn/voz/providers";

int operator==(const VozByteArray &a, const VozByteArray &b) { return strcmp(a.bytes(), b.bytes()) == 0; }

int VozKVList::next()
{
    if (pos_ + 1 >= int(entries_.size()))
        return 0;
    pos_++;
    return 1;
}

int VozKVList::next(const VozString &key)
{
    for (int i = pos_ + 1; i < int(entries_.size()); i++)
        if (entries_[size_t(i)].key == key) {
            pos_ = i;
            return 1;
        }
    pos_ = int(entries_.size());
    return 0;
}

int VozKVList::get(VozString &value) const
{
    if (pos_ < 0 || pos_ >= int(entries_.size()) || entries_[size_t(pos_)].number)
        return 0;
    value = entries_[size_t(pos_)].text;
    return 1;
}

int VozKVList::get(unsigned long &value) const
{
    if (pos_ < 0 || pos_ >= int(entries_.size()) || !entries_[size_t(pos_)].number)
        return 0;
    value = entries_[size_t(pos_)].value;
    return 1;
}

void VozKVList::add(const VozString &key, const VozString &value) { entries_.push_back({key, false, value, 0}); }

void VozKVList::add(const VozString &key, unsigned long value) { entries_.push_back({key, true, VozString(), value}); }

void VozKVList::_print(int fd, int indent) const
{
    std::string out(size_t(indent > 0 ? indent : 0), ' ');
    out += "VozKVList {\n";
    char line[512];
    for (const entry &e : entries_) {
        if (e.number)
            snprintf(line, sizeof line, "%*s  %s = %lu\n", indent > 0 ? indent : 0, "", e.key.bytes(), e.value);
        else
            snprintf(line, sizeof line, "%*s  %s = \"%s\"\n", indent > 0 ? indent : 0, "", e.key.bytes(),
                     e.text.bytes());
        out += line;
    }
    out.append(size_t(indent > 0 ? indent : 0), ' ');
    out += "}\n";
    for (size_t off = 0; off < out.size();) {
        ssize_t n = write(fd, out.data() + off, out.size() - off);
        if (n <= 0)
            break;
        off += size_t(n);
    }
}

const char *Voz::string(CallEvent e)
{
    switch (e) {
    case DIALING_EVENT: return "DIALING_EVENT";
    case ALERTING_EVENT: return "ALERTING_EVENT";
    case CONNECT_EVENT: return "CONNECT_EVENT";
    case ANSWERED_EVENT: return "ANSWERED_EVENT";
    case DISCONNECT_EVENT: return "DISCONNECT_EVENT";
    case OFFERED_EVENT: return "OFFERED_EVENT";
    case CHANNEL_AVAILABLE_EVENT: return "CHANNEL_AVAILABLE_EVENT";
    case FAILED_EVENT: return "FAILED_EVENT";
    case HOLD_EVENT: return "HOLD_EVENT";
    case UNHOLD_EVENT: return "UNHOLD_EVENT";
    }
    return "UNKNOWN_EVENT";
}

// ---------------------------------------------------------------------------
// The database: one provider name a line; '#' starts a comment line.

namespace {

constexpr size_t VOZ_NAME_MAX = 63;

// A line's name, or false when the line holds none (blank, comment) or is
// malformed (*bad set).
bool db_line(char *line, const char **name, bool *bad)
{
    line[strcspn(line, "\n")] = '\0';
    char *s = line;
    while (*s == ' ' || *s == '\t')
        s++;
    size_t n = strlen(s);
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\t' || s[n - 1] == '\r'))
        s[--n] = '\0';
    if (n == 0 || s[0] == '#')
        return false;
    bool ok = n <= VOZ_NAME_MAX;
    for (size_t i = 0; ok && i < n; i++)
        ok = isgraph(static_cast<unsigned char>(s[i])) != 0;
    if (!ok) {
        *bad = true;
        return false;
    }
    *name = s;
    return true;
}

template <typename F>
bool db_walk(F each)
{
    FILE *f = fopen(voz_db_path, "re");
    if (f == nullptr)
        return false;
    char line[256];
    bool bad = false;
    while (fgets(line, sizeof line, f) != nullptr) {
        if (strchr(line, '\n') == nullptr && !feof(f)) {
            bad = true;   // a line too long for any name
            int c;
            while ((c = fgetc(f)) != EOF && c != '\n') {
            }
            continue;
        }
        const char *name = nullptr;
        if (db_line(line, &name, &bad))
            each(name);
    }
    bool err = ferror(f) != 0;
    fclose(f);
    return !bad && !err;
}

}  // namespace

int voz_db_verify()
{
    return db_walk([](const char *) {}) ? 0 : 1;
}

int voz_provider_names(VozKVList &names)
{
    int n = 0;
    db_walk([&](const char *name) {
        names.add("PROVIDER_NAME", name);
        n++;
    });
    return n;
}

bool voz_db_has(const char *name)
{
    bool found = false;
    db_walk([&](const char *n) { found = found || strcmp(n, name) == 0; });
    return found;
}
