// Decoding a promoted picture built to hurt: a 1x1 PNG of some 870 KiB whose
// image data inflates to 900 MiB. SDL_image alone (how a picture was checked
// before) inflates all of it; DecodePng stops a byte past the one pixel its
// header declares. Either runs off the frame thread in the game now; this is
// the work the worker is spared.
#include <benchmark/benchmark.h>

#include <SDL_image.h>
#include <zlib.h>

#include <cstdint>
#include <vector>

#include "engine/media/ImageProbe.h"
#include "engine/media/SdlHandles.h"
#include "tests/support/PngFile.h"

namespace {

using Bytes = engine::testing::PngBytes;

// A 1x1 RGBA picture whose data is `zeros` zero bytes, deflated a block at a time.
Bytes InflatingPicture(std::uint64_t zeros) {
    Bytes data;
    z_stream stream{};
    deflateInit(&stream, 9);
    Bytes block(1 << 20, 0);
    Bytes out(1 << 16);
    for (std::uint64_t left = zeros;;) {
        const std::uint64_t n = std::min<std::uint64_t>(left, block.size());
        left -= n;
        stream.next_in = block.data();
        stream.avail_in = static_cast<uInt>(n);
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        int status = Z_OK;
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            status = deflate(&stream, flush);
            data.insert(data.end(), out.data(), out.data() + (out.size() - stream.avail_out));
        } while (stream.avail_out == 0);
        if (status == Z_STREAM_END) {
            break;
        }
    }
    deflateEnd(&stream);
    return engine::testing::PngWithImageData(1, 1, 8, 6, 0, data);
}

const Bytes& Bomb() {
    static const Bytes png = InflatingPicture(900ull << 20);
    return png;
}

void BM_SdlImageAlone(benchmark::State& state) {
    Bomb();  // made before the clock runs
    for (auto _ : state) {
        engine::SurfacePtr surface(IMG_LoadTyped_RW(engine::ReadOnlyMemory(Bomb()), 1, "PNG"));
        benchmark::DoNotOptimize(surface.get());
    }
    state.counters["file KiB"] = static_cast<double>(Bomb().size()) / 1024;
}

void BM_DecodePng(benchmark::State& state) {
    Bomb();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::DecodePng(Bomb()));
    }
}

}  // namespace

BENCHMARK(BM_SdlImageAlone)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DecodePng)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
