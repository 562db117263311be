/*
 * Turns a list of assets into a folder of files and reports counts and the first failure. RunForge
 * prepares the directories, then one thread writes sounds, fonts and texts while a small pool
 * renders and saves the pictures. The rendered surfaces are used again for a contact sheet. The
 * manifest is removed at the start and written at the end only if nothing failed, so its presence
 * marks a finished run.
 */
#include "tools/forge/Forge.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tools/forge/ContactSheet.h"
#include "tools/forge/Manifest.h"
#include "tools/forge/TableLayout.h"

namespace forge {

namespace fs = std::filesystem;

namespace {

// Binary mode keeps line ends as they are in the text on every platform.
bool WriteText(const std::string& text, const fs::path& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    return static_cast<bool>(file);
}

// Pictures are independent, so they render and compress side by side; output
// order and bytes do not depend on which thread drew what.
std::vector<Surface> RenderAll(const std::vector<const Asset*>& sprites, const fs::path& root,
                               std::vector<char>& written) {
    // Both vectors get their full size before the threads start. Each thread then writes only its
    // own elements, so no lock is needed and nothing is reallocated under it.
    std::vector<Surface> out(sprites.size());
    written.assign(sprites.size(), 0);
    // hardware_concurrency may return 0 when the count is unknown, and the clamp turns that into
    // one worker.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w) {
        // The worker number is copied because the loop goes on changing it. The rest can be
        // captured by reference, since all threads are joined before this function returns.
        pool.emplace_back([&, w] {
            // Each worker takes every workers-th picture from its own start: of four, worker 1
            // draws 1, 5, 9 and so on. No index is taken twice.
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

// The faces at the sizes the table shows them, for the contact sheet.
std::vector<PlayingRow> CardRows(const std::vector<SheetItem>& sheet) {
    std::vector<PlayingRow> rows;
    const struct {
        const char* style;
        std::string (*name)(int);
    } styles[] = {{"classic", ClassicName}, {"big", BigName}, {"four-colour", FourColourName}};
    // The share of a card left uncovered is the step between cards divided by the card's width.
    const double tableInView = layout::kTableCardStep / layout::CardWidth(layout::kTableCardHeight);
    for (const auto& style : styles) {
        std::vector<cairo_surface_t*> faces;
        for (int i = 0; i < kCardCount; ++i) {
            const std::string name = style.name(i);
            for (const SheetItem& item : sheet) {
                if (item.name == name) {
                    faces.push_back(item.picture);
                }
            }
        }
        // A style appears only if exactly one picture was found for each card. An incomplete set
        // is left out without counting as a failure.
        if (faces.size() != static_cast<size_t>(kCardCount)) {
            continue;
        }
        const std::string s = style.style;
        rows.push_back({s + " faces fanned as on the table: 72 px tall, 45 % of each in view",
                        faces, 72, tableInView});
        rows.push_back({s + " faces at 40 px, the smallest any scene shows", faces, 40, 1});
        rows.push_back(
            {s + " faces at 40 px, fanned with 40 % in view", faces, 40, layout::kLeastCardInView});
    }
    return rows;
}

// Keeps the first message only, while later failures leave the result as it is.
void Fail(ForgeResult& r, const std::string& what) {
    if (r.ok) {
        r.ok = false;
        r.error = what;
    }
}

// Sounds, fonts and texts: everything that is not a picture.
ForgeResult WriteOthers(const std::vector<Asset>& assets, const fs::path& root) {
    ForgeResult r;
    std::error_code ec;
    for (const Asset& a : assets) {
        const fs::path path = root / a.file;
        switch (a.kind) {
            case Kind::Sound:
                if (!WriteWav(a.sound(), path.string())) {
                    Fail(r, "cannot write " + a.file);
                }
                ++r.sounds;
                break;
            case Kind::Font:
                // The error code overload reports a failure through ec instead of throwing, which
                // matters because this runs on its own thread, where an escaping exception would
                // end the program.
                fs::copy_file(a.source, path, fs::copy_options::overwrite_existing, ec);
                if (ec) {
                    Fail(r, "cannot copy font " + a.source + ": " + ec.message());
                }
                ++r.fonts;
                break;
            case Kind::Text:
                if (!WriteText(a.source, path)) {
                    Fail(r, "cannot write " + a.file);
                }
                ++r.texts;
                break;
            // RunForge handles the sprites itself. Scenes get no file here and only reach
            // ManifestText with the rest of the list.
            case Kind::Sprite:
            case Kind::Scene:
                break;
        }
    }
    return r;
}

}  // namespace

ForgeResult RunForge(const std::vector<Asset>& assets, const std::string& outDir) {
    ForgeResult result;
    const fs::path root(outDir);
    std::error_code ec;
    // Done before any output changes, so an interrupted run cannot leave an old manifest beside
    // new files. A manifest that does not exist is no error.
    fs::remove(root / "manifest.txt", ec);

    std::vector<const Asset*> sprites;
    for (const Asset& a : assets) {
        fs::create_directories((root / a.file).parent_path(), ec);
        if (a.kind == Kind::Sprite) {
            // These pointers refer to the caller's list, which has to stay unchanged until the run
            // ends.
            sprites.push_back(&a);
        }
    }
    // The music takes a while to synthesise: do it beside the pictures.
    ForgeResult others;
    // Starts only after all directories exist. Until the join, others belongs to this thread and
    // must not be read elsewhere.
    std::thread audio([&] { others = WriteOthers(assets, root); });

    std::vector<char> written;
    const std::vector<Surface> rendered = RenderAll(sprites, root, written);
    std::vector<SheetItem> sheet;
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (!written[i]) {
            Fail(result, "cannot write " + sprites[i]->file);
        }
        // The sheet borrows the surface, so rendered must outlive both the sheet and the contact
        // picture's drawing.
        sheet.push_back({sprites[i]->name, rendered[i].get()});
        ++result.pictures;
    }
    Surface contact = ContactSheet(sheet, CardRows(sheet));
    if (!WritePng(contact.get(), (root / "contact_sheet.png").string())) {
        Fail(result, "cannot write contact_sheet.png");
    }
    audio.join();

    result.sounds = others.sounds;
    result.fonts = others.fonts;
    result.texts = others.texts;
    // Joined in after the pictures, so a picture's error takes precedence when both sides failed.
    if (!others.ok) {
        Fail(result, others.error);
    }
    if (result.ok && !WriteText(ManifestText(assets), root / "manifest.txt")) {
        Fail(result, "cannot write manifest.txt");
    }
    return result;
}

}  // namespace forge
