#pragma once
// --summary json: one JSON object a line for each source as it ends, then
// one of the totals.
#include "ui/BatchPlan.h"

#include <ostream>
#include <string>
#include <vector>

// text as a JSON string, quotes included.
std::string JsonString(const std::string& text);

// {"source":..., "results":[...], "status":..., "seconds":..., "message":...};
// results are the entry's names that exist now.
void WriteEntryJson(std::ostream& out, const TBatchEntry& entry, const TBatchOutcome& outcome, double seconds);

// {"done":N, "failed":N, "skipped":N, "stopped":N, "not_started":N, "seconds":...}
void WriteTotalsJson(std::ostream& out, const std::vector<TBatchOutcome>& outcomes, std::size_t planned,
                     double seconds);
