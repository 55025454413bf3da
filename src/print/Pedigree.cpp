// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/Pedigree.h"

#include "core/Date.h"
#include "core/Text.h"
#include "journal/stores/QueenBeeModel.h"
#include "language/LanguageManager.h"
#include "language/TextIds.h"
#include "print/PrintBlocks.h"
#include "print/RecordTexts.h"

#include <algorithm>
#include <set>

namespace {

using platform::Canvas;
using platform::Rect;

constexpr unsigned kWrap = platform::DT_WORDBREAK | platform::DT_NOPREFIX;

// The queen bee texts have consecutive ids, so a text is picked by its offset from the base.
std::u16string QueenBeeText(int offset) {
    return GetText(text_id::kQueenBeeTextBase + offset);
}

// What a generation is called: the queen bee, her mother, grandmother, great- and great-great-
// grandmother, further ones by number.
std::u16string GenerationName(int generation) {
    // The number is the distance from the queen bee the pedigree is for: 0 is herself, 1 her
    // mother. From 5 on the number itself goes into the text in place of %s.
    switch (generation) {
    case 0:
        return GetText(text_id::kColumnBase + 10);
    case 1:
        return QueenBeeText(17);
    case 2:
        return GetText(text_id::kGrandmother);
    case 3:
        return GetText(text_id::kGreatGrandmother);
    case 4:
        return GetText(text_id::kGreatGreatGrandmother);
    default: {
        std::u16string name = GetText(text_id::kAncestorOfGeneration);
        text::ReplaceFirst(name, u"%s", text::FromInt(generation));
        return name;
    }
    }
}

// One line of a queen bee's facts under her name.
std::u16string FactsLine(const QueenBeeInfo& queenBee) {
    const TextLookup lookup = PlainTextLookup();
    std::u16string line = QueenBeeText(4) + u": " + FormatDate(queenBee.date) + u" · " + QueenBeeText(5) +
                          u": " + BreedName(queenBee.breed, lookup);
    // The optional facts bring their own separator, so leaving one out never shows two separators
    // in a row. A family id of 0 means there is no colony to name.
    if (!queenBee.fert.empty())
        line += u" · " + QueenBeeText(6) + u": " + queenBee.fert;
    line += u" · " + LivingStatus(queenBee);
    if (queenBee.id_family != 0)
        line += u" · " + QueenBeeText(18) + u": " + ColonyOf(queenBee);
    return line;
}

// The content of one box, as plain text: LineBlock needs no access to the model when it lays out
// or draws.
struct Generation {
    std::u16string label;
    std::u16string name; // empty: unknown
    std::u16string facts;
};

// The queen bee and her line of mothers up to the first one without a known mother, then that gap.
std::vector<Generation> Line(int id_queen_bee) {
    // Follows id_parent from one queen bee to the next. The size of the line before a box is added
    // is that box's generation number, so labels and positions cannot drift apart.
    const CQueenBeeModel* queenBees = GetQueenBeeModel();
    std::vector<Generation> line;
    std::set<int> seen;
    int id = id_queen_bee;
    // An id of 0 ends the line, and so does one already seen: without the set, records that name
    // each other as mothers would loop forever. With 7 -> 4 -> 7 the line holds 7 and 4, then
    // stops.
    while (id != 0 && seen.insert(id).second) {
        const QueenBeeInfo queenBee = queenBees->GetQueenBee(id);
        line.push_back({GenerationName(static_cast<int>(line.size())), queenBee.name, FactsLine(queenBee)});
        id = queenBee.id_parent;
    }
    // The closing box is added however the walk ended. After the queen bee, her mother and her
    // grandmother it is number 3 and labelled great-grandmother; for an id of 0 it is the only
    // box.
    line.push_back({GenerationName(static_cast<int>(line.size())), {}, QueenBeeText(20)});
    return line;
}

// The generations as boxes, each a step further in than the one it descends from, joined by a line.
CPagedDocument::Block LineBlock(std::vector<Generation> line) {
    // The closure owns the generations, and the draw callbacks below refer to its elements instead
    // of copying them. That holds as long as the document keeps the block, which it does for its
    // whole life.
    return [line = std::move(line)](CPageFlow& flow, const CPrintStyle& style) {
        const int step = style.Px(16);
        const int padding = style.Px(4);
        const int gap = style.Px(8);
        for (std::size_t g = 0; g < line.size(); ++g) {
            // The indent stops growing at 8 steps, so a long line of mothers does not squeeze the
            // boxes off the page. The width gives up the full 8 steps at the outset: boxes are
            // equally wide, and one at the deepest indent ends at the page's right edge.
            const int indent = std::min(static_cast<int>(g), 8) * step;
            const int width = flow.Width() - indent - 8 * step;
            const Generation& generation = line[g];
            const int inner = width - 2 * padding;
            // Must match what the callback draws: label, name and facts under one another at the
            // inner width, with padding above and below. A text added to the box has to be added
            // here too.
            const int height = style.Small().Height() +
                               style.TextHeight(style.Bold(), generation.name, inner) +
                               style.TextHeight(style.Body(), generation.facts, inner) + 2 * padding;
            flow.Place(height + gap, [&style, &generation, indent, width, padding, gap, step,
                                      first = g == 0](Canvas& canvas, const Rect& rect) {
                canvas.SetPen(style.Line());
                if (!first) {
                    // From the box above, whose left edge is one step back, down and in to this one.
                    const int x = rect.left + indent - step + step / 2;
                    canvas.Line(x, rect.top - gap, x, rect.top + style.Px(10));
                    canvas.Line(x, rect.top + style.Px(10), rect.left + indent, rect.top + style.Px(10));
                }
                // The gap is part of the piece's height, so the box ends that much above the
                // piece's bottom and the next one starts clear of it.
                const Rect box{rect.left + indent, rect.top, rect.left + indent + width, rect.bottom - gap};
                // The name alone decides the fill: white where it is empty, as in the closing box,
                // tinted otherwise.
                canvas.SetBrush(
                    {generation.name.empty() ? platform::Rgb(255, 255, 255) : platform::Rgb(246, 243, 232)});
                canvas.Rectangle(box);
                Rect text{box.left + padding, box.top + padding, box.right - padding, box.bottom - padding};
                canvas.SetFont(style.Small());
                // DrawText returns the height it used, which moves the top down for the next text,
                // so a wrapped label or name pushes the rest down.
                text.top += canvas.DrawText(generation.label, text, kWrap);
                canvas.SetFont(style.Bold());
                text.top += canvas.DrawText(generation.name, text, kWrap);
                canvas.SetFont(style.Body());
                canvas.DrawText(generation.facts, text, kWrap);
            });
        }
    };
}

// Cells belong to columns by position: the six values of a row must stay in the order of the six
// captions.
PrintTable DaughtersTable(int id_queen_bee) {
    const TextLookup lookup = PlainTextLookup();
    PrintTable table{{{QueenBeeText(9)},
                      {QueenBeeText(4)},
                      {QueenBeeText(5)},
                      {QueenBeeText(6)},
                      {GetText(text_id::kLivingStatus)},
                      {QueenBeeText(18)}},
                     {}};
    for (const auto& [id, daughter] : GetQueenBeeModel()->GetDaughters(id_queen_bee))
        table.rows.push_back({daughter.name, FormatDate(daughter.date), BreedName(daughter.breed, lookup),
                              daughter.fert, LivingStatus(daughter), ColonyOf(daughter)});
    return table;
}

} // namespace

// The model is read here, once. The blocks keep their own texts, so laying the document out again
// for another paper or resolution shows the same data even if the journal has changed meanwhile.
std::unique_ptr<CPagedDocument> MakePedigree(int id_queen_bee) {
    const QueenBeeInfo queenBee = GetQueenBeeModel()->GetQueenBee(id_queen_bee);
    auto pedigree = std::make_unique<CPagedDocument>(GetText(text_id::kPedigree) + u": " + queenBee.name);
    pedigree->Add(HeadingBlock(GetText(text_id::kAncestors)));
    pedigree->Add(LineBlock(Line(id_queen_bee)));
    pedigree->Add(HeadingBlock(GetText(text_id::kDaughters)));
    const PrintTable daughters = DaughtersTable(id_queen_bee);
    // Without daughters a sentence takes the table's place, as the table would be a row of
    // captions with nothing under it.
    if (daughters.rows.empty())
        pedigree->Add(TextBlock(GetText(text_id::kNoDaughtersRecorded)));
    else
        pedigree->Add(TableBlock(daughters));
    return pedigree;
}
