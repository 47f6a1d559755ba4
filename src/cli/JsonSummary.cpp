/*
 * Builds JSON lines by hand, with JsonString escaping every text that comes from outside. Both
 * writers end with std::endl, whose flush lets a reader on a pipe see each line as soon as it is
 * written.
 */
#include "cli/JsonSummary.h"

#include "toolkit/SafeFiles.h"

#include <cstdio>

namespace {

const char* StatusName(TBatchOutcomeKind kind)
{
    switch (kind) {
    case boDone:
        return "done";
    case boFailed:
        return "failed";
    case boSkipped:
        return "skipped";
    case boStopped:
        return "stopped";
    }
    return "";
}

std::string Seconds(double seconds)
{
    // Milliseconds are the finest step: 1.5 becomes 1.500.
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

} // namespace

std::string JsonString(const std::string& text)
{
    std::string json = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\t':
            json += "\\t";
            break;
        case '\r':
            json += "\\r";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
                json += escape;
            } else {
                json += c;
            }
        }
    }
    return json + "\"";
}

void WriteEntryJson(std::ostream& out, const TBatchEntry& entry, const TBatchOutcome& outcome, double seconds)
{
    out << "{\"source\":" << JsonString(entry.Source) << ",\"results\":[";
    // Set to a comma only after a name has been written, so names left out at the start leave no
    // stray comma.
    const char* comma = "";
    for (const std::string& name : entry.Names) {
        if (!PathExists(name))
            continue;
        out << comma << JsonString(name);
        comma = ",";
    }
    out << "],\"status\":\"" << StatusName(outcome.Kind) << "\",\"seconds\":" << Seconds(seconds)
        << ",\"message\":" << JsonString(outcome.Reason) << "}" << std::endl;
}

void WriteTotalsJson(std::ostream& out, const std::vector<TBatchOutcome>& outcomes, std::size_t planned, double seconds)
{
    // Indexed by the outcome kind, so the kinds must have the values 0 to 3.
    std::size_t counts[4] = {};
    for (const TBatchOutcome& outcome : outcomes)
        ++counts[outcome.Kind];
    // With 5 planned and 3 outcomes, not_started is 2. planned must not be below the number of
    // outcomes, as the unsigned difference would wrap.
    out << "{\"done\":" << counts[boDone] << ",\"failed\":" << counts[boFailed] << ",\"skipped\":" << counts[boSkipped]
        << ",\"stopped\":" << counts[boStopped] << ",\"not_started\":" << planned - outcomes.size()
        << ",\"seconds\":" << Seconds(seconds) << "}" << std::endl;
}
