// Speed of the colour conversions, the notations and reading typed text.

#include "model/harmonious.h"
#include "model/notations.h"
#include "model/wheel.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace huevane;

namespace {

// A spread of colours that visits every branch of the conversions.
std::vector<TColorBytes> SampleColours() {
  // The step is 0x070742, so 37 colours from 0 up to just below 0x1000000, each channel advancing
  // by its own amount.
  std::vector<TColorBytes> colours;
  for (TColor c = 0; c < 0x1000000; c += 0x010101 * 7 + 0x3B) colours.push_back(ColorToBytes(c));
  return colours;
}

// Colours are made before timing. Each iteration converts the next one, wrapping to the first, and
// counts one item, so items per second equals conversions per second.
template <typename Convert>
void RunOverColours(benchmark::State &state, Convert convert) {
  const std::vector<TColorBytes> colours = SampleColours();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(convert(colours[i]));
    if (++i == colours.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_RGBToHSV(benchmark::State &state) { RunOverColours(state, RGBToHSV); }
void BM_RGBToHSL(benchmark::State &state) { RunOverColours(state, RGBToHSL); }
void BM_RGBToHSL255(benchmark::State &state) { RunOverColours(state, RGBToHSL255); }
void BM_RGBToCMYK(benchmark::State &state) { RunOverColours(state, RGBToCMYK); }
void BM_HSVToRGB(benchmark::State &state) {
  RunOverColours(state, [](TColorBytes c) { return HSVToRGB({c.red * 1.4, c.green / 2.55, c.blue / 2.55}); });
}
void BM_HSLToRGB(benchmark::State &state) {
  RunOverColours(state, [](TColorBytes c) { return HSLToRGB(c.red * 1.4, c.green / 2.55, c.blue / 2.55); });
}
void BM_HarmoniousColors(benchmark::State &state) {
  RunOverColours(state, [](TColorBytes c) { return HarmoniousColors(BytesToColor(c)); });
}
void BM_WheelSegments54(benchmark::State &state) {
  RunOverColours(state, [](TColorBytes c) { return WheelSegmentColors(c, 54, wkRYB); });
}

// One notation per run (argument: the index), and all nine as the CLI's "all" writes them.
void BM_FormatNotation(benchmark::State &state) {
  // The notation index comes from the benchmark argument. The string is reused so its buffer stays
  // allocated, and its size is returned so the work is kept.
  const int notation = int(state.range(0));
  std::string out;
  RunOverColours(state, [&](TColorBytes c) {
    out.clear();
    AppendColorText(out, BytesToColor(c), notation, true, ".");
    return out.size();
  });
}
// Every notation up to kNotationCount is appended to one string per colour.
void BM_FormatAllNotations(benchmark::State &state) {
  std::string out;
  RunOverColours(state, [&](TColorBytes c) {
    out.clear();
    for (int n = 0; n < kNotationCount; ++n) AppendColorText(out, BytesToColor(c), n, true, ".");
    return out.size();
  });
}

// Hex with # and with 0x, comma- and space-separated numbers with padding, and a text with an
// empty field; they are parsed in turn, wrapping.
void BM_ParseTypedColor(benchmark::State &state) {
  const std::string texts[] = {"#C86432", "0xc86432", "200, 100, 50", "  14 153 125  ", "200,,50"};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ParseTypedColor(texts[i]));
    if (++i == std::size(texts)) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

// Every notation's text read back, over colours spread through the cube: the
// rounding notations search for the nearest colour that writes the text.
void BM_ReadBackNotation(benchmark::State &state) {
  // A step of 4097 reaches exactly 0xFFFFFF after 4095 steps, so 4096 texts span both ends of the
  // cube.
  const int notation = int(state.range(0));
  std::vector<std::string> texts;
  for (TColor c = 0; c <= 0xFFFFFF; c += 0xFFFFFF / 4095) texts.push_back(FormatColorText(c, notation, true));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ParseTypedColor(texts[i]));
    if (++i == texts.size()) i = 0;
  }
  // The label names the notation measured, beside its index argument.
  state.SetLabel(std::string(kNotations[notation].formatName));
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_RGBToHSV);
BENCHMARK(BM_RGBToHSL);
BENCHMARK(BM_RGBToHSL255);
BENCHMARK(BM_RGBToCMYK);
BENCHMARK(BM_HSVToRGB);
BENCHMARK(BM_HSLToRGB);
BENCHMARK(BM_HarmoniousColors);
BENCHMARK(BM_WheelSegments54);
// One run per written notation, indices 0 to kWrittenNotationCount − 1.
BENCHMARK(BM_FormatNotation)->DenseRange(0, kWrittenNotationCount - 1);
BENCHMARK(BM_FormatAllNotations);
BENCHMARK(BM_ParseTypedColor);
BENCHMARK(BM_ReadBackNotation)->DenseRange(0, kWrittenNotationCount - 1);

BENCHMARK_MAIN();
