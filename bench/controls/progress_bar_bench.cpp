// The progress bar on screen (offscreen platform) in the program's colours: what one
// Position write costs, and what a paint that rebuilds the gradient costs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "controls/TALProgressBar.h"

namespace {

// A shown bar set up as the search panel sets up its own.
class ShownBar {
 public:
  ShownBar(int width, int height) : bar(new TALProgressBar(&window)) {
    const TColor light = rgbColor(0xFA, 0xF9, 0xF9);
    bar->setBackgroundColor(light);
    bar->setBorderColor1(light);
    bar->setBorderColor2(light);
    bar->setBarColorStyle(cs2Colors);
    bar->setBarColor1(rgbColor(0x60, 0x60, 0xD2));
    bar->setBarColor2(rgbColor(0xD0, 0xCE, 0xD9));
    bar->setPosTextSuffix(QStringLiteral(" %"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(9);
    bar->setFont(font);
    bar->setGeometry(0, 0, width, height);
    window.resize(width, height);
    window.show();
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(&window);
    QApplication::processEvents();
  }

  QWidget window;
  TALProgressBar* bar;
};

void PositionWrite(benchmark::State& state) {
  ShownBar shown(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  int position = 0;
  for (auto _ : state) {
    position = position == 50 ? 51 : 50;
    shown.bar->setPosition(position);
  }
}
BENCHMARK(PositionWrite)->Args({788, 10})->Args({788, 20})->Unit(benchmark::kMicrosecond);

// Any write but Position paints with a rebuilt gradient; the value itself is unchanged.
void RebuildingWrite(benchmark::State& state) {
  ShownBar shown(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const TColor color = shown.bar->barColor1();
  for (auto _ : state) shown.bar->setBarColor1(color);
}
BENCHMARK(RebuildingWrite)->Args({788, 10})->Args({788, 20})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
