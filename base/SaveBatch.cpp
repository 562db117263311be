#include "base/SaveBatch.h"

#include <utility>

namespace NUX::CORE {
namespace {

int g_depth = 0;
std::function<void()> g_pending;

}  // namespace

SaveBatch::SaveBatch() {
    ++g_depth;
}

SaveBatch::~SaveBatch() {
    if (--g_depth > 0 || !g_pending) {
        return;
    }
    // Closed first, so the save it runs is made rather than deferred again.
    std::function<void()> save = std::move(g_pending);
    g_pending = nullptr;
    save();
}

bool SaveBatch::IsOpen() {
    return g_depth > 0;
}

void SaveBatch::Defer(std::function<void()> save) {
    g_pending = std::move(save);
}

}  // namespace NUX::CORE
