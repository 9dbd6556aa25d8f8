#pragma once
// A console reporter that also keeps each run's time per iteration and
// counters by name, so that a Google Benchmark program can judge its goal
// against a baseline of the same run once every case has run.
//
//   bench::RunRecorder recorder;
//   benchmark::RunSpecifiedBenchmarks(&recorder);
//   recorder.ratio("BM_Case", "BM_Case_Baseline");   // real time, 0 when either is missing
//   recorder.worst("BM_Case", "allocs");              // the largest counter over its arguments

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

class RunRecorder : public benchmark::ConsoleReporter {
public:
    struct Figures {
        double real_time = 0;  // per iteration, in the run's time unit
        std::map<std::string, double> counters;
    };

    // Colours only on a terminal, as the default reporter does.
    RunRecorder() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            // With repetitions only the mean speaks for the case.
            if (run.error_occurred ||
                (run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean")) {
                continue;
            }
            Figures f;
            f.real_time = run.GetAdjustedRealTime();
            for (const auto& [name, counter] : run.counters) f.counters[name] = counter.value;
            auto& worst = worst_[run.run_name.function_name];
            for (const auto& [name, value] : f.counters) {
                if (!worst.count(name) || value > worst[name]) worst[name] = value;
            }
            figures_[run.run_name.function_name] = f;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    const Figures* find(const std::string& name) const {
        const auto it = figures_.find(name);
        return it == figures_.end() ? nullptr : &it->second;
    }

    double ratio(const std::string& name, const std::string& baseline) const {
        const Figures* a = find(name);
        const Figures* b = find(baseline);
        return a && b && b->real_time > 0 ? a->real_time / b->real_time : 0;
    }

    // The largest value of a counter over every run of a function (all its
    // arguments); negative when it never ran.
    double worst(const std::string& function, const std::string& counter) const {
        const auto it = worst_.find(function);
        if (it == worst_.end()) return -1;
        const auto c = it->second.find(counter);
        return c == it->second.end() ? -1 : c->second;
    }

    // Prints a goal line for each case that ran, at most `limit` of the
    // counter per `unit` (a case filtered out is not judged), then the
    // verdict over all of them; true when every case met its limit.
    bool judge_at_most(const std::vector<std::pair<std::string, double>>& limits, const std::string& counter,
                       const char* unit) const {
        bool all_met = true;
        for (const auto& [name, limit] : limits) {
            const double most = worst(name, counter);
            if (most < 0) continue;
            const bool met = most <= limit;
            all_met = all_met && met;
            std::printf("goal: %s at most %.0f allocations per %s: worst %.4g %s\n", name.c_str(), limit, unit, most,
                        met ? "PASS" : "MISS");
        }
        std::printf("goal %s\n", all_met ? "PASS" : "MISS");
        return all_met;
    }

private:
    std::map<std::string, Figures> figures_;  // the last run of each function
    std::map<std::string, std::map<std::string, double>> worst_;
};

}  // namespace bench
