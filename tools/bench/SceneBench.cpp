#include <benchmark/benchmark.h>

#include "kit/Kit.h"
#include "platform/draw/Renderer.h"
#include "platform/formats/Numbers.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/services/Services.h"

namespace wm {
namespace {

/// Twenty cards of twenty nodes, each with a label that counts.
View Cards() {
    auto count = [](Label& label, float time) { label.SetText(Grouped(time * 123'456)); };
    auto icon = [](int) { return Stack(Picture("icons/coin").Size(36)); };
    auto card = [&](int) {
        return kit::Card(Column({.gap = 6}, Text("0", text::value).Animated(count), Row({}, Each(7, icon)), kit::Bar(),
            Text(Phrase("Common_Price"), text::caption)));
    };
    return Grid({.columns = 5, .gap = theme::gap}, Each(20, card)).Fill();
}

/// Update, layout and draw list of 400 visible nodes, beside as many hidden ones as the argument says.
void SceneFrame(benchmark::State& state) {
    Services services({.simulated = true});
    OffscreenDisplay display({1280, 720});
    Renderer renderer(display);
    Scene scene;
    scene.Root().Add(Cards());
    for (auto hidden = state.range(0); hidden > 0; hidden -= 400) scene.Root().Add(Cards().Hidden());
    scene.Open();
    renderer.Compose(scene, 1, Pictures::Complete);
    for ([[maybe_unused]] auto frame : state) {
        scene.Step(1.0f / 60);
        benchmark::DoNotOptimize(renderer.Compose(scene, 1, Pictures::AsReady).vertices.data());
    }
}
BENCHMARK(SceneFrame)->ArgName("hidden")->Arg(0)->Arg(4600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wm
