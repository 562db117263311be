/*
 * Draws the three help pages and also returns their content as plain text. Both forms read the
 * same constant tables, so a change to a rule or a score reaches the picture and the text
 * together. HelpPage picks a page painter, which lays a common background and title with Page and
 * then adds its own content at fixed positions. Running text goes through Wrap, which measures
 * with the font currently set on the context, so the font must be chosen first.
 */
#include "tools/forge/HelpPages.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "tools/forge/Style.h"
#include "tools/forge/Suits.h"

namespace forge {

namespace {

// The first page: the rows and how to set them.
const char* const kRows[] = {
    "You and three robots are each dealt 13 cards.",
    "Split yours into three rows: the back row of 5 cards, the middle row of 5 and the front "
    "row of 3.",
    "The back row must be at least as strong as the middle row, and the middle row at least as "
    "strong as the front row. Rows out of order are mis-set: you pay 6 points to every robot.",
    "Drag a card onto another to swap them. The swap button trades the back and middle rows. "
    "With quick choices on, a button arranges all the cards for you.",
};

// The second page: what happens when the rows are shown.
const char* const kShowdown[] = {
    "A green mark beside a row means it is in order, a red mark that it is not.",
    "Each row is compared with the same row of every other seat: win it and you take its "
    "points, lose it and you pay the winner's points.",
    "Win all three rows against a seat and you sweep it: the points between you double.",
    "Your points times the table's stake are the chips you win or lose.",
    "Keys: Tab or the arrows move, Enter or Space presses. On the cards: Space picks and "
    "swaps, 1-6 quick choices, S swaps rows, Enter is done.",
};

// Points are kept as strings because they are only ever printed, never calculated with.
struct Row {
    const char* name;
    const char* back;
    const char* middle;
    const char* front;
};

// Columns follow the field order of back, middle, front: a full house earns 1, 2 or 1. The last
// entry stands for all rows not named above it.
constexpr Row kRowPoints[] = {
    {"Royal Straight Flush", "10", "20", "1"}, {"Straight Flush", "5", "10", "1"},
    {"Four Of A Kind", "4", "8", "1"},         {"Full House", "1", "2", "1"},
    {"Three Of A Kind", "1", "1", "3"},        {"Any other row", "1", "1", "1"},
};

struct Special {
    const char* name;
    const char* points;
};

// The scoring page has space for these ten entries at its fixed line step, and HelpText lists them
// in the same order.
constexpr Special kSpecials[] = {
    {"Dragon King (all 13 ranks, one suit)", "72"},
    {"Dragon (all 13 ranks)", "36"},
    {"All Royal (J, Q, K, A)", "18"},
    {"Super Straight Flush", "18"},
    {"Three Quads", "15"},
    {"All Big (8 to A)", "12"},
    {"All Small (2 to 7)", "12"},
    {"Single Color", "12"},
    {"Four Triples", "6"},
    {"Three Flushes / Three Straights", "6"},
};

// Shared by ScoringPage, which wraps it, and HelpText, which adds it as one line.
constexpr const char* kSpecialNote =
    "Special hands are settled before any row: the stronger one takes its points from each "
    "other seat.";

// Splits text into lines no wider than maxWidth at the current font.
std::vector<std::string> Wrap(cairo_t* cr, const std::string& text, double maxWidth) {
    std::vector<std::string> lines;
    std::string line, word;
    auto flushWord = [&] {
        // Nothing is collected between two spaces in a row, so repeated, leading and trailing
        // spaces vanish.
        if (word.empty()) {
            return;
        }
        const std::string candidate = line.empty() ? word : line + " " + word;
        // A line is broken only if it already holds a word. A single word wider than maxWidth
        // therefore gets a line of its own and sticks out, rather than leaving an empty line
        // before it.
        if (!line.empty() && TextWidth(cr, candidate.c_str()) > maxWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        word.clear();
    };
    for (char c : text) {
        // Only the space separates words. Other bytes are copied unchanged, so UTF-8 characters
        // stay whole.
        if (c == ' ') {
            flushWord();
        } else {
            word += c;
        }
    }
    // The last word has no space after it and would be lost without this call.
    flushWord();
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

// Text sizes: the pages are drawn at their own size, so these are screen pixels at 1280x720.
constexpr double kBodySize = 21;
// The distance between baselines, 7 more than the font size.
constexpr double kBodyLine = 28;

// Leaves the area below the rule at y 66 free, and the page painters place their content under it.
void Page(cairo_t* cr, const char* title) {
    RoundedRect(cr, 4, 4, kHelpWidth - 8, kHelpHeight - 8, kRadius + 6);
    FillVertical(cr, 4, kHelpHeight - 4, Hex(0xFFFDF7), Hex(0xF1EBDC));
    SetColor(cr, palette::kGoldDark);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    SetColor(cr, palette::kNavy);
    TextCentered(cr, title, kHelpWidth / 2.0, 40, 32, 600);
    cairo_move_to(cr, 60, 66);
    cairo_line_to(cr, kHelpWidth - 60, 66);
    SetColor(cr, palette::kGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Bulleted paragraphs from (x, y), each wrapped to `width`.
void Paragraphs(cairo_t* cr, const char* const* paragraphs, std::size_t count, double x, double y,
                double width) {
    for (std::size_t i = 0; i < count; ++i) {
        // Must come before Wrap, or the line breaks would be worked out for whichever font was
        // used last.
        UseFont(cr, kBodySize, Weight::Regular);
        const std::vector<std::string> lines = Wrap(cr, paragraphs[i], width);
        // Bullet: a small spade.
        DrawSuit(cr, SuitShape::Spade, x - 14, y - 6, 14);
        SetColor(cr, palette::kInk);
        // Chosen again so that the text does not depend on the state DrawSuit leaves behind.
        UseFont(cr, kBodySize, Weight::Regular);
        for (const std::string& l : lines) {
            // y is the baseline of the text, which is why the bullet is centred 6 above it.
            cairo_move_to(cr, x, y);
            cairo_show_text(cr, l.c_str());
            y += kBodyLine;
        }
        // Adds to the line step, so paragraphs are 40 apart from baseline to baseline and lines
        // within them 28.
        y += 12;
    }
}

// Three rows of card outlines with their names: a picture of the arrangement.
void RowsDiagram(cairo_t* cr, double x, double y) {
    const char* names[3] = {"Front (3)", "Middle (5)", "Back (5)"};
    const int counts[3] = {3, 5, 5};
    for (int r = 0; r < 3; ++r) {
        const double rowY = y + r * 110;
        const double width = counts[r] * 40.0;
        for (int i = 0; i < counts[r]; ++i) {
            // Centres each row on x + 110. Five cards take 200 and start at x + 10, while three
            // take 120 and start at x + 50.
            const double cx = x + 110 - width / 2 + i * 40;
            RoundedRect(cr, cx, rowY, 36, 50, 5);
            SetColor(cr, palette::kPaper);
            cairo_fill_preserve(cr);
            SetColor(cr, palette::kPaperEdge);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            // Shifting by the row number makes each row begin with a different suit. The cast
            // relies on the suits having the values 0 to 3.
            DrawSuit(cr, static_cast<SuitShape>((i + r) % 4), cx + 18, rowY + 25, 20);
        }
        SetColor(cr, palette::kNavy);
        TextCentered(cr, names[r], x + 110, rowY + 68, 19, 200, Weight::Bold);
    }
    SetColor(cr, palette::kGreen);
    // The last row's label is at y + 288, so this line stands clear below it. The escapes are the
    // greater-or-equal sign.
    TextCentered(cr, "Back \u2265 Middle \u2265 Front", x + 110, y + 340, 19, 230);
}

void RowsPage(cairo_t* cr) {
    Page(cr, "How to play");
    // The text ends at 64 + 540 = 604, which leaves a gap before the diagram at 650.
    Paragraphs(cr, kRows, std::size(kRows), 64, 104, 540);
    RowsDiagram(cr, 650, 96);
}

void ShowdownPage(cairo_t* cr) {
    Page(cr, "The showdown");
    // The whole width: the keys take room of their own.
    Paragraphs(cr, kShowdown, std::size(kShowdown), 64, 104, 780);
}

void ScoringPage(cairo_t* cr) {
    Page(cr, "Scoring");
    // Row points table on the left.
    const double x0 = 40, cols[3] = {290, 360, 430};
    SetColor(cr, palette::kNavy);
    TextLeft(cr, "Points for a row won", x0, 94, 20, Weight::Bold);
    const char* heads[3] = {"Back", "Middle", "Front"};
    for (int c = 0; c < 3; ++c) {
        TextCentered(cr, heads[c], cols[c], 126, 17, 70);
    }
    for (size_t i = 0; i < std::size(kRowPoints); ++i) {
        // Six rows end at 158 + 5 * 34 = 328, above the note that starts at 384. A longer table
        // would need the note moved down.
        const double y = 158 + i * 34.0;
        // Shades every other row, starting with the first, and is painted before the text so that
        // it lies behind it.
        if (i % 2 == 0) {
            cairo_rectangle(cr, x0 - 6, y - 16, 470, 32);
            SetColor(cr, palette::kGold, 0.16);
            cairo_fill(cr);
        }
        SetColor(cr, palette::kInk);
        TextLeft(cr, kRowPoints[i].name, x0, y, 18);
        const char* v[3] = {kRowPoints[i].back, kRowPoints[i].middle, kRowPoints[i].front};
        for (int c = 0; c < 3; ++c) {
            TextCentered(cr, v[c], cols[c], y, 19, 60);
        }
    }
    SetColor(cr, palette::kInk);
    UseFont(cr, 18, Weight::Regular);
    double y = 384;
    // Uses the font set just above both to measure and to draw, so the lines fit the width they
    // were broken for.
    for (const std::string& l : Wrap(cr, kSpecialNote, 450)) {
        cairo_move_to(cr, x0, y);
        cairo_show_text(cr, l.c_str());
        y += 25;
    }
    // Special hands on the right: settled before any row is compared.
    const double sx = 530;
    SetColor(cr, palette::kNavy);
    TextLeft(cr, "Special hands", sx, 94, 20, Weight::Bold);
    for (size_t i = 0; i < std::size(kSpecials); ++i) {
        // Ten entries run from 128 to 416. The step is smaller than in the left table, so the two
        // sides do not align row by row.
        const double yy = 128 + i * 32.0;
        if (i % 2 == 0) {
            cairo_rectangle(cr, sx - 6, yy - 15, 340, 30);
            SetColor(cr, palette::kGold, 0.16);
            cairo_fill(cr);
        }
        SetColor(cr, palette::kInk);
        TextLeft(cr, kSpecials[i].name, sx, yy, 16);
        TextCentered(cr, kSpecials[i].points, sx + 310, yy, 18, 50);
    }
}

}  // namespace

// Page 0 shows the rows, 1 the showdown, and any other number the scoring. HelpPageName and
// HelpText choose in the same way and have to be changed together with this.
Picture HelpPage(int page) {
    return {kHelpWidth, kHelpHeight, [page](cairo_t* cr) {
                if (page == 0) {
                    RowsPage(cr);
                } else if (page == 1) {
                    ShowdownPage(cr);
                } else {
                    ScoringPage(cr);
                }
            }};
}

const char* HelpPageName(int page) {
    return page == 0 ? "help_howtoplay" : page == 1 ? "help_showdown" : "help_scoring";
}

std::string HelpText(int page) {
    std::string out;
    // The two prose pages differ only in title and table, so one loop serves both. The count is
    // taken from the same array as the pointer, because the pointer alone no longer knows its
    // length.
    if (page == 0 || page == 1) {
        out = page == 0 ? "How to play\n\n" : "The showdown\n\n";
        const char* const* paragraphs = page == 0 ? kRows : kShowdown;
        const std::size_t count = page == 0 ? std::size(kRows) : std::size(kShowdown);
        for (std::size_t i = 0; i < count; ++i) {
            out += std::string("- ") + paragraphs[i] + "\n";
        }
        return out;
    }
    out = "Scoring\n\nPoints for a row won (back / middle / front):\n";
    for (const Row& r : kRowPoints) {
        // The first std::string makes the chain join strings, as two plain character pointers
        // cannot be added.
        out +=
            std::string("  ") + r.name + ": " + r.back + " / " + r.middle + " / " + r.front + "\n";
    }
    out += "\nSpecial hands:\n";
    for (const Special& s : kSpecials) {
        out += std::string("  ") + s.name + ": " + s.points + "\n";
    }
    out += std::string(kSpecialNote) + "\n";
    return out;
}

}  // namespace forge
