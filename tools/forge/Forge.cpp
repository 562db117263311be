#include "tools/forge/Forge.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tools/forge/ContactSheet.h"
#include "tools/forge/Manifest.h"

namespace forge {

namespace fs = std::filesystem;

namespace {

bool WriteText(const std::string& text, const fs::path& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    return static_cast<bool>(file);
}

// Pictures are independent, so they render and compress side by side; output
// order and bytes do not depend on which thread drew what.
std::vector<Surface> RenderAll(const std::vector<const Asset*>& sprites, const fs::path& root,
                               std::vector<char>& written) {
    std::vector<Surface> out(sprites.size());
    written.assign(sprites.size(), 0);
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w) {
        pool.emplace_back([&, w] {
            for (size_t i = w; i < sprites.size(); i += workers) {
                out[i] = Render(sprites[i]->picture);
                written[i] = WritePng(out[i].get(), (root / sprites[i]->file).string());
            }
        });
    }
    for (std::thread& t : pool) {
        t.join();
    }
    return out;
}

}  // namespace

ForgeResult RunForge(const std::vector<Asset>& assets, const std::string& outDir) {
    ForgeResult result;
    auto fail = [&result](const std::string& what) {
        if (result.ok) {
            result.ok = false;
            result.error = what;
        }
    };
    const fs::path root(outDir);
    std::error_code ec;
    fs::remove(root / "manifest.txt", ec);

    std::vector<const Asset*> sprites;
    for (const Asset& a : assets) {
        fs::create_directories((root / a.file).parent_path(), ec);
        if (a.kind == Kind::Sprite) {
            sprites.push_back(&a);
        }
    }
    std::vector<char> written;
    const std::vector<Surface> rendered = RenderAll(sprites, root, written);
    std::vector<SheetItem> sheet;
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (!written[i]) {
            fail("cannot write " + sprites[i]->file);
        }
        sheet.push_back({sprites[i]->name, rendered[i].get()});
        ++result.pictures;
    }

    for (const Asset& a : assets) {
        const fs::path path = root / a.file;
        switch (a.kind) {
            case Kind::Sound:
                if (!WriteWav(a.sound(), path.string())) {
                    fail("cannot write " + a.file);
                }
                ++result.sounds;
                break;
            case Kind::Font:
                fs::copy_file(a.source, path, fs::copy_options::overwrite_existing, ec);
                if (ec) {
                    fail("cannot copy font " + a.source + ": " + ec.message());
                }
                ++result.fonts;
                break;
            case Kind::Text:
                if (!WriteText(a.source, path)) {
                    fail("cannot write " + a.file);
                }
                ++result.texts;
                break;
            case Kind::Sprite:
            case Kind::Scene:
                break;
        }
    }

    Surface contact = ContactSheet(sheet);
    if (!WritePng(contact.get(), (root / "contact_sheet.png").string())) {
        fail("cannot write contact_sheet.png");
    }
    if (result.ok && !WriteText(ManifestText(assets), root / "manifest.txt")) {
        fail("cannot write manifest.txt");
    }
    return result;
}

}  // namespace forge
