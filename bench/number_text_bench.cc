// ReadValue and WriteValue beside std::from_chars and std::to_chars on the
// same texts and values. Prints, after the usual table, the time of each of
// ours divided by the time of its standard counterpart.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_text.h"

namespace {

using tallyvane::Base;

const std::vector<std::int32_t>& Values() {
  static const std::vector<std::int32_t> values = [] {
    std::mt19937 rng(20020527);
    std::vector<std::int32_t> v;
    // A mix of short and long numbers, as a calculator sees them.
    for (int i = 0; i < 1024; ++i) {
      const int digits = 1 + i % 10;
      std::int64_t limit = 1;
      for (int d = 0; d < digits; ++d) limit *= 10;
      std::uniform_int_distribution<std::int64_t> dist(0, limit - 1);
      std::int64_t x = dist(rng);
      if (x > 2147483647) x = 2147483647;
      v.push_back(static_cast<std::int32_t>(i % 3 == 0 ? -x : x));
    }
    return v;
  }();
  return values;
}

const std::vector<std::string>& Texts(Base base) {
  static const auto make = [](Base b) {
    std::vector<std::string> texts;
    for (const std::int32_t v : Values())
      texts.push_back(tallyvane::WriteValue(v, b));
    return texts;
  };
  static const std::vector<std::string> dec = make(Base::kDecimal);
  static const std::vector<std::string> hex = make(Base::kHexadecimal);
  return base == Base::kDecimal ? dec : hex;
}

void BM_ReadValue(benchmark::State& state, Base base) {
  const auto& texts = Texts(base);
  for (auto _ : state) {
    for (const std::string& t : texts) {
      benchmark::DoNotOptimize(tallyvane::ReadValue(t, base));
    }
  }
  state.SetItemsProcessed(state.iterations() * texts.size());
}

void BM_FromChars(benchmark::State& state, Base base) {
  const auto& texts = Texts(base);
  const int radix = base == Base::kDecimal ? 10 : 16;
  for (auto _ : state) {
    for (const std::string& t : texts) {
      // Hexadecimal texts are patterns: read unsigned, as ReadValue does.
      std::uint32_t u = 0;
      std::int32_t s = 0;
      if (radix == 10) {
        std::from_chars(t.data(), t.data() + t.size(), s);
      } else {
        std::from_chars(t.data(), t.data() + t.size(), u, 16);
      }
      benchmark::DoNotOptimize(s);
      benchmark::DoNotOptimize(u);
    }
  }
  state.SetItemsProcessed(state.iterations() * texts.size());
}

void BM_WriteValue(benchmark::State& state, Base base) {
  for (auto _ : state) {
    for (const std::int32_t v : Values()) {
      benchmark::DoNotOptimize(tallyvane::WriteValue(v, base));
    }
  }
  state.SetItemsProcessed(state.iterations() * Values().size());
}

void BM_ToChars(benchmark::State& state, Base base) {
  char buffer[16];
  for (auto _ : state) {
    for (const std::int32_t v : Values()) {
      const auto r = base == Base::kDecimal
                         ? std::to_chars(buffer, buffer + sizeof buffer, v)
                         : std::to_chars(buffer, buffer + sizeof buffer,
                                         static_cast<std::uint32_t>(v), 16);
      // The same product as WriteValue: a text of its own.
      benchmark::DoNotOptimize(std::string(buffer, r.ptr));
    }
  }
  state.SetItemsProcessed(state.iterations() * Values().size());
}

BENCHMARK_CAPTURE(BM_ReadValue, dec, Base::kDecimal);
BENCHMARK_CAPTURE(BM_FromChars, dec, Base::kDecimal);
BENCHMARK_CAPTURE(BM_ReadValue, hex, Base::kHexadecimal);
BENCHMARK_CAPTURE(BM_FromChars, hex, Base::kHexadecimal);
BENCHMARK_CAPTURE(BM_WriteValue, dec, Base::kDecimal);
BENCHMARK_CAPTURE(BM_ToChars, dec, Base::kDecimal);
BENCHMARK_CAPTURE(BM_WriteValue, hex, Base::kHexadecimal);
BENCHMARK_CAPTURE(BM_ToChars, hex, Base::kHexadecimal);

// Keeps each benchmark's time (the median of its repetitions) so that the
// ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Plain text: the figures file is read by people and scripts, never a
  // terminal's colours.
  RatioReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") {
        continue;
      }
      std::string name = run.benchmark_name();
      if (const auto cut = name.rfind("_median"); cut != std::string::npos) {
        name.resize(cut);
      }
      times_[name] = run.GetAdjustedCPUTime();
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const char* pairs[][3] = {
        {"BM_ReadValue/dec", "BM_FromChars/dec", "1.5"},
        {"BM_ReadValue/hex", "BM_FromChars/hex", "-"},
        {"BM_WriteValue/dec", "BM_ToChars/dec", "1.5"},
        {"BM_WriteValue/hex", "BM_ToChars/hex", "-"},
    };
    std::printf("\nratio to the standard library, medians:\n");
    for (const auto& p : pairs) {
      if (!times_.count(p[0]) || !times_.count(p[1])) continue;
      const double ratio = times_[p[0]] / times_[p[1]];
      if (std::string_view(p[2]) == "-") {
        std::printf("  %s / %s %.2f\n", p[0], p[1], ratio);
        continue;
      }
      // Marked as the other benchmarks mark theirs, for ./dev.sh bench.
      const bool met = ratio <= std::stod(p[2]);
      std::printf("%s: %s / %s %.2f (goal at most %s)\n",
                  met ? "goal met" : "GOAL MISSED", p[0], p[1], ratio, p[2]);
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  // Medians of several repetitions, unless asked otherwise: single runs on a
  // shared machine are too noisy to compare.
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=11";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  bool asked = false;
  for (char* a : args) {
    asked = asked || std::string(a).rfind("--benchmark_repetitions", 0) == 0;
  }
  if (!asked) {
    args.push_back(repetitions.data());
    args.push_back(aggregates.data());
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
