// Opens a window and draws a fixed busy scene, to eyeball the renderer and
// to time it as a whole process:
//   media_demo [--frames N] [--sprites S] [--texts T] [--size WxH] [--no-vsync] [--hidden]
//              [--png PATH]
// Without --frames it runs until the window is closed or Escape is pressed.
// On exit it prints the mean CPU and wall milliseconds per frame (the first
// frame, which renders every text once, is left out). Process CPU counts the
// threads of a software GL driver too; main-thread CPU is what the game's frame costs.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/media/DemoScene.h"
#include "engine/media/SdlContext.h"
#include "engine/media/SdlRenderer.h"
#include "engine/media/SdlWindow.h"

namespace {

struct Options {
    long frames = -1;  // -1 = until closed
    int sprites = 200;
    int texts = 50;
    int width = 1280;
    int height = 720;
    bool hidden = false;
    bool vsync = true;
    std::string png;
};

double Seconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

bool ParseCount(const char* text, long max, long& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 0 || v > max) {
        return false;
    }
    out = v;
    return true;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const bool hasValue = i + 1 < argc;
        long v = 0;
        if (std::strcmp(arg, "--hidden") == 0) {
            o.hidden = true;
        } else if (std::strcmp(arg, "--no-vsync") == 0) {
            o.vsync = false;
        } else if (std::strcmp(arg, "--frames") == 0 && hasValue &&
                   ParseCount(argv[++i], 100000000, v)) {
            o.frames = v;
        } else if (std::strcmp(arg, "--sprites") == 0 && hasValue &&
                   ParseCount(argv[++i], 100000, v)) {
            o.sprites = static_cast<int>(v);
        } else if (std::strcmp(arg, "--texts") == 0 && hasValue &&
                   ParseCount(argv[++i], 100000, v)) {
            o.texts = static_cast<int>(v);
        } else if (std::strcmp(arg, "--size") == 0 && hasValue) {
            int w = 0;
            int h = 0;
            char tail = 0;
            if (std::sscanf(argv[++i], "%dx%d%c", &w, &h, &tail) != 2 || w < 1 || h < 1 ||
                w > 16384 || h > 16384) {
                return false;
            }
            o.width = w;
            o.height = h;
        } else if (std::strcmp(arg, "--png") == 0 && hasValue) {
            o.png = argv[++i];
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: media_demo [--frames N] [--sprites S] [--texts T] [--size WxH] "
                     "[--no-vsync] [--hidden] [--png PATH]\n");
        return 2;
    }
    try {
        engine::SdlContext sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        engine::WindowOptions windowOptions;
        windowOptions.title = "media demo";
        windowOptions.hidden = options.hidden;
        windowOptions.width = options.width;
        windowOptions.height = options.height;
        engine::SdlWindow window(windowOptions);
        engine::RendererOptions rendererOptions;
        rendererOptions.vsync = options.vsync;
        auto renderer = engine::SdlRenderer::ForWindow(window, rendererOptions);

        const std::vector<std::uint8_t> png = engine::MakeDemoCardPng();
        const engine::TextureId card = renderer->CreateTexture(png);
        engine::DrawList scene = engine::MakeDemoScene(options.sprites, options.texts, card);

        long frame = 0;
        double cpuStart = 0;
        double threadStart = 0;
        double wallStart = 0;
        for (; options.frames < 0 || frame < options.frames; ++frame) {
            if (frame == 1) {
                cpuStart = Seconds(CLOCK_PROCESS_CPUTIME_ID);
                threadStart = Seconds(CLOCK_THREAD_CPUTIME_ID);
                wallStart = Seconds(CLOCK_MONOTONIC);
            }
            const engine::InputFrame input = window.PollInput(scene.camera);
            if (input.quitRequested || input.backPressed) {
                break;
            }
            if (!scene.items.empty()) {
                // One spinning sprite follows the pointer, so input mapping can be checked by eye.
                scene.items.front().sprite.rotationDeg = static_cast<float>(frame % 360);
                scene.items.front().sprite.center = input.pointer;
                scene.items.front().order = 100;
            }
            renderer->Render(scene);
        }
        const long timed = frame - 1;
        std::printf("driver %s, %ld frames, %d sprites, %d texts\n", renderer->DriverName().c_str(),
                    frame, options.sprites, options.texts);
        if (timed > 0) {
            const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
            const double thread = Seconds(CLOCK_THREAD_CPUTIME_ID) - threadStart;
            const double wall = Seconds(CLOCK_MONOTONIC) - wallStart;
            // Process time includes the threads a software GL driver rasterises on.
            std::printf(
                "mean cpu ms/frame %.3f\nmean main-thread cpu ms/frame %.3f\n"
                "mean wall ms/frame %.3f\n",
                cpu * 1e3 / timed, thread * 1e3 / timed, wall * 1e3 / timed);
        }
        if (!options.png.empty() && !renderer->SaveFramePng(options.png)) {
            engine::Log::Error("media_demo", "cannot write ", options.png);
            return 1;
        }
    } catch (const std::exception& e) {
        engine::Log::Error("media_demo", e.what());
        return 1;
    }
    return 0;
}
