/*
 * Lays out one preview frame of fanned cards. Build walks down the three style bands; Seat and
 * Line place whole rows through Row, which for each card adds both a draw item and a PlacedCard
 * telling how much of it stays in view. Sprite fetches the picture through Texture, which notes
 * the name when none can be had, so the layout carries on and the caller finds the failures in one
 * list. Draw order decides which card covers which.
 */
#include "tools/preview/FannedRows.h"

#include <fstream>
#include <iterator>

#include "tools/forge/CardFaces.h"
#include "tools/forge/TableLayout.h"

namespace preview {

namespace layout = forge::layout;

namespace {

// Cards that gave trouble at small sizes: courts of both colours of one rank,
// the 10, and clubs beside spades.
constexpr int kBack[5] = {39, 37, 36, 41, 31};  // Q hearts, Q clubs, Q spades, K clubs, 10 hearts
// By rank * 4 + suit, 33, 32 and 34 are rank 8 in clubs, spades and diamonds, and 25 and 24 are
// rank 6 in clubs and spades.
constexpr int kMiddle[5] = {33, 32, 34, 25,
                            24};         // J clubs, J spades, J diamonds, 9 clubs, 9 spades
constexpr int kFront[3] = {43, 40, 46};  // K hearts, K spades, A diamonds

std::string FaceName(FaceStyle style, int index) {
    switch (style) {
        case FaceStyle::Classic:
            return forge::ClassicName(index);
        case FaceStyle::Big:
            return forge::BigName(index);
        case FaceStyle::FourColour:
            return forge::FourColourName(index);
    }
    return {};
}

class Builder {
  public:
    Builder(engine::Renderer& renderer, const PictureSource& source)
        : renderer_(renderer), source_(source) {
        frame_.list.camera.size = kCameraSize;
        // The cast comes first to avoid integer division: 800 / 675 is about 1.185, not 1.
        frame_.list.camera.designAspect = static_cast<float>(kFrameWidth) / kFrameHeight;
        // The green felt's colour; the felt's grain would only weigh the PNG down.
        frame_.list.clear = {0.16f, 0.5f, 0.31f, 1};
    }

    engine::TextureId Texture(const std::string& name) {
        const std::vector<std::uint8_t> png = source_(name);
        // An empty picture never reaches the renderer, and id 0 stands for failure. Nothing is
        // cached: a card is placed three times per style, so one missing picture is listed three
        // times.
        const engine::TextureId id = png.empty() ? 0 : renderer_.CreateTexture(png);
        if (id == 0) {
            frame_.missing.push_back(name);
        }
        return id;
    }

    void Sprite(const std::string& name, engine::Vec2 center, engine::Vec2 size, int order) {
        engine::DrawItem item;
        item.order = order;
        item.sprite.texture = Texture(name);
        item.sprite.center = center;
        item.sprite.size = size;
        frame_.list.items.push_back(item);
    }

    void Caption(const std::string& text, engine::Vec2 left, float height = 0.2f) {
        engine::DrawItem item;
        item.kind = engine::DrawItem::Kind::Text;
        // Above every card, whose orders end at 24.
        item.order = 1000;
        item.text.utf8 = text;
        item.text.anchor = left;
        item.text.lineHeight = height;
        item.text.align = engine::TextAlign::Left;
        frame_.list.items.push_back(item);
    }

    // A row fanned to the right from its first card's top-left corner; each
    // card lies over the one before. Returns the row's right end.
    float Row(FaceStyle style, const int* cards, int count, engine::Vec2 topLeft, float height,
              float step, float visibleHeight, int order) {
        const float width = static_cast<float>(layout::CardWidth(height));
        for (int i = 0; i < count; ++i) {
            PlacedCard c;
            c.index = cards[i];
            c.style = style;
            c.size = {width, height};
            // y points up, so the centre lies half a height below the top edge.
            c.center = {topLeft.x + i * step + width / 2, topLeft.y - height / 2};
            // The next card covers all but step of this one; the last lies open.
            c.visibleWidth = i + 1 < count ? step : width;
            c.visibleHeight = visibleHeight;
            Sprite(FaceName(style, cards[i]), c.center, c.size, order + i);
            frame_.cards.push_back(c);
        }
        // Needs at least one card. Five table cards at step 0.32 end 1.28 plus one card width from
        // the left.
        return topLeft.x + (count - 1) * step + width;
    }

    // Front, middle and back rows of a seat, one above the other.
    void Seat(FaceStyle style, engine::Vec2 topLeft, float height, float step, float rowStep) {
        const int* rows[3] = {kFront, kMiddle, kBack};
        const int counts[3] = {3, 5, 5};
        for (int r = 0; r < 3; ++r) {
            // Upper rows are drawn first; the one below covers their bottom.
            const float visible = r < 2 ? rowStep : height;
            // Ten orders per row are enough for five cards: 0 to 2, 10 to 14 and 20 to 24, so each
            // row lies over the one above.
            Row(style, rows[r], counts[r], {topLeft.x, topLeft.y - r * rowStep}, height, step,
                visible, r * 10);
        }
    }

    // The three rows side by side, as the history board lines them up.
    void Line(FaceStyle style, engine::Vec2 topLeft, float height, float step, float gap) {
        // The gap keeps the rows apart, so all three can start at order 0 and show their full
        // height.
        float x = Row(style, kBack, 5, topLeft, height, step, height, 0);
        x = Row(style, kMiddle, 5, {x + gap, topLeft.y}, height, step, height, 0);
        Row(style, kFront, 3, {x + gap, topLeft.y}, height, step, height, 0);
    }

    FannedRowsFrame Build() {
        // kCameraSize is half the frame's height: 675 px / 72 is 9.375 units, so x runs from about
        // -5.556 to 5.556.
        const float halfW = kCameraSize * kFrameWidth / kFrameHeight;
        const float tableH = static_cast<float>(layout::kTableCardHeight);
        const float historyH = static_cast<float>(layout::kHistoryCardHeight);
        const float smallH = static_cast<float>(layout::kSmallestCardHeight);
        const float smallStep =
            static_cast<float>(layout::CardWidth(smallH) * layout::kLeastCardInView);
        const struct {
            FaceStyle style;
            const char* caption;
        } styles[] = {{FaceStyle::Classic, "Classic faces"},
                      {FaceStyle::Big, "Big faces"},
                      {FaceStyle::FourColour, "Four-colour faces"}};
        for (int s = 0; s < 3; ++s) {
            const FaceStyle style = styles[s].style;
            // The bands start at 4.6875, 1.5625 and -1.5625, and the last ends at the bottom edge,
            // -4.6875.
            const float top = kCameraSize - static_cast<float>(s) * kStyleBandHeight;
            Caption(styles[s].caption, {-halfW + 0.25f, top - 0.22f}, 0.26f);
            const float rowsTop = top - 0.45f;
            const float left = -halfW + 0.3f;
            Seat(style, {left, rowsTop}, tableH, static_cast<float>(layout::kTableCardStep),
                 static_cast<float>(layout::kTableRowStepMin));
            Caption("table: 72 px, 45 % in view, rows 0.7 apart",
                    {left,
                     rowsTop - tableH - 2 * static_cast<float>(layout::kTableRowStepMin) - 0.17f});
            const float right = left + 2.4f;
            Line(style, {right, rowsTop}, historyH, static_cast<float>(layout::kHistoryCardStep),
                 static_cast<float>(layout::kHistoryRowGap));
            Caption("history: 56 px, 60 % in view", {right, rowsTop - historyH - 0.17f});
            const float smallTop = rowsTop - historyH - 0.55f;
            Line(style, {right, smallTop}, smallH, smallStep, 0.15f);
            Caption("smallest: 40 px, 40 % in view", {right, smallTop - smallH - 0.17f});
        }
        // A member is not moved by a plain return, so the move saves a copy and leaves the builder
        // spent; use one Builder per frame.
        return std::move(frame_);
    }

  private:
    engine::Renderer& renderer_;
    const PictureSource& source_;
    FannedRowsFrame frame_;
};

}  // namespace

FannedRowsFrame BuildFannedRows(engine::Renderer& renderer, const PictureSource& source) {
    return Builder(renderer, source).Build();
}

PictureSource FolderSource(const std::string& assetsFolder) {
    // The folder is captured by value, so the source may outlive the argument. A file that cannot
    // be opened yields no bytes, which Texture counts as missing.
    return [assetsFolder](const std::string& name) {
        std::ifstream in(assetsFolder + "/sprites/" + name + ".png", std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>());
    };
}

}  // namespace preview
