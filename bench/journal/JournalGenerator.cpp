// SPDX-License-Identifier: GPL-3.0-or-later
#include "JournalGenerator.h"

#include "Database/Database.h"
#include "Database/Schema.h"
#include "Database/tables/JournalIndexes.h"
#include "core/Text.h"

#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <random>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <variant>

// Writes a made-up beekeeping journal of a chosen size into an SQLite file. GenerateJournal fills
// the tables through Writer in one transaction: first points with their families, hives and
// queens, then the inspections that refer to them. Counters kept beside the inserts stand for the
// row ids, so the order of the inserts matters. Once that connection is closed, the file is opened
// again through CDatabase to create the indexes.
JournalShape JournalShape::Scaled(int points, InspectionOrder order) {
    // The other fields keep the defaults of JournalShape, and callers adjust them on the result.
    JournalShape shape;
    shape.points = points;
    shape.order = order;
    return shape;
}

namespace {
// Owns the bulk-writing handle; the program itself never writes this way.
class Writer {
public:
    explicit Writer(const std::string& path) {
        if (sqlite3_open(path.c_str(), &m_db) != SQLITE_OK)
            throw std::runtime_error("cannot open " + path);
    }
    // SQLite refuses to close a connection that still has prepared statements, so each Insert must
    // be destroyed before its Writer. Declaring the inserts after the writer ensures that.
    ~Writer() { sqlite3_close(m_db); }
    void Exec(const std::string& sql) {
        if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
    }
    using Value = std::variant<long long, std::string, std::monostate>;
    // One prepared insert, run once per row.
    class Insert {
    public:
        Insert(sqlite3* db, const std::string& sql) {
            sqlite3_prepare_v2(db, sql.c_str(), -1, &m_statement, nullptr);
        }
        ~Insert() { sqlite3_finalize(m_statement); }
        // Pass one value per placeholder, in order. Resetting a statement keeps its bindings, so a
        // value left out would silently repeat the one from the row before.
        void Row(std::initializer_list<Value> values) {
            // SQLite numbers its parameters from 1.
            int index = 1;
            // The variant's type picks the binding: integer, text or NULL. Text is copied by
            // SQLite because it stays bound after this call, when the caller's temporary strings
            // are gone.
            for (const Value& value : values) {
                if (const auto* number = std::get_if<long long>(&value))
                    sqlite3_bind_int64(m_statement, index, *number);
                else if (const auto* text = std::get_if<std::string>(&value))
                    sqlite3_bind_text(m_statement, index, text->c_str(), -1, SQLITE_TRANSIENT);
                else
                    sqlite3_bind_null(m_statement, index);
                ++index;
            }
            // An insert yields no rows, so a successful step is done at once.
            if (sqlite3_step(m_statement) != SQLITE_DONE)
                throw std::runtime_error("insert failed");
            // Without the reset the statement could not take the values of the next row.
            sqlite3_reset(m_statement);
        }

    private:
        sqlite3_stmt* m_statement = nullptr;
    };
    // The result is built directly in the caller's variable. Going through a copy would finalize
    // the same statement twice.
    Insert Prepare(const std::string& sql) { return Insert(m_db, sql); }

private:
    sqlite3* m_db = nullptr;
};

// Stored date-time text of a day of the season (April to September), as the program writes it.
std::string DateText(int dayOfSeason, int year) {
    char buffer[32];
    // Counts months of 30 days, so each day exists in each month used. Day 126 gives 1 + 6 = 7 and
    // 4 + 4 = 8, "07.08."; day 180 wraps round to 1 April.
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d 10:00:00", 1 + dayOfSeason % 30,
                  4 + (dayOfSeason / 30) % 6, year);
    return buffer;
}

// Visit days: ten a season, a fortnight apart, from 2015 on; later visits have later dates.
std::string VisitDate(int visit) {
    constexpr int kVisitsPerSeason = 10;
    constexpr int kDaysApart = 14;
    // Visit 23 is the fourth of the third season: day 3 * 14 = 42 and year 2017, so "13.05.2017
    // 10:00:00". The last visit of a season falls on day 126, well inside the 180 days.
    return DateText((visit % kVisitsPerSeason) * kDaysApart, 2015 + visit / kVisitsPerSeason);
}

// The callers draw from this list with a literal pick(9), so its length and those calls have to
// change together. The two empty entries leave about two notes in nine blank.
const char* const kNotes[] = {"",
                              "",
                              "calm",
                              "queen seen, eggs",
                              "added a super",
                              "feeding 1:1 syrup",
                              "treated against varroa",
                              "Пасека у липы",
                              "swarm cells removed"};
const char* const kEnglishWords[] = {
    "queen",  "seen",   "eggs",      "larvae",   "capped",  "brood",   "on",      "six",    "frames",
    "honey",  "pollen", "added",     "a",        "super",   "removed", "drone",   "comb",   "calm",
    "bees",   "swarm",  "cells",     "varroa",   "mite",    "drop",    "feeding", "syrup",  "strong",
    "colony", "weak",   "queenless", "marked",   "nectar",  "flow",    "from",    "linden", "buckwheat",
    "wax",    "moth",   "checked",   "entrance", "reduced", "after",   "rain",    "hive",   "good",
    "temper", "needs",  "more",      "space",    "next",    "visit",   "in",      "two",    "weeks"};
const char* const kRussianWords[] = {
    "матка",  "засев",   "печатный",  "расплод", "мёд",    "перга",     "на",     "шести",
    "рамках", "добавил", "магазин",   "сильная", "семья",  "слабая",    "роевые", "маточники",
    "удалил", "клещ",    "подкормка", "сироп",   "взяток", "с",         "липы",   "гречихи",
    "вощина", "трутни",  "спокойные", "злые",    "леток",  "сузил",     "после",  "дождя",
    "осмотр", "через",   "неделю",    "пчёлы",   "кормов", "достаточно"};

// A note of the inspection's own, as beekeepers write them: 20 to 200 characters of words, about one in
// four in Russian.
template <class Pick> std::string OwnNote(Pick& pick) {
    const bool russian = pick(4) == 0;
    // pick(181) gives 0 to 180, hence 20 to 200.
    const int length = 20 + pick(181);
    std::string note;
    int characters = 0;
    // Whole words are added until the length is reached, so a note can run over: at 18 of 20
    // characters, a space and "buckwheat" make 28.
    while (characters < length) {
        const std::string word = russian ? kRussianWords[pick(static_cast<int>(std::size(kRussianWords)))]
                                         : kEnglishWords[pick(static_cast<int>(std::size(kEnglishWords)))];
        if (!note.empty()) {
            note += ' ';
            ++characters;
        }
        note += word;
        // Counts characters rather than bytes, so Russian notes are as long as English ones: "мёд"
        // has six bytes but counts as three.
        for (unsigned char byte : word)
            characters += (byte & 0xC0) != 0x80; // UTF-8: one lead byte per character
    }
    return note;
}
} // namespace

// Expects a path with no journal in it yet: the ids worked out below assume empty tables.
void GenerateJournal(const std::string& path, const JournalShape& shape) {
    // The fixed seed makes a repeated run draw the same numbers. The draws form one sequence, so
    // adding or removing a pick changes the values drawn after it.
    std::mt19937 random(20240501);
    // Gives 0 to below - 1; below must be positive, as it is the divisor.
    auto pick = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
    {
        // Lives in a block of its own so that the statements and the connection are gone before
        // CDatabase opens the file.
        Writer writer(path);
        // Must come before the first table, because SQLite fixes the encoding when it creates the
        // database.
        writer.Exec(shape.utf16 ? "PRAGMA encoding='UTF-16le'" : "PRAGMA encoding='UTF-8'");
        for (const auto& table : schema::kTables)
            writer.Exec("CREATE TABLE IF NOT EXISTS " + text::ToUtf8(table.name) +
                        text::ToUtf8(table.definition));
        // One transaction for the whole journal; otherwise each insert would be a commit of its
        // own. If an insert throws, closing the connection rolls everything back.
        writer.Exec("BEGIN");
        // The number after each field name is repeated in the last column of that field's
        // field_values rows below.
        writer.Exec(
            "INSERT INTO user_fields VALUES (1,'Altitude',2),(1,'Forage',1),(2,'Origin',1),(2,'Temper',2),"
            "(3,'Smoke used',4),(3,'Weather',1)");
        // Types 0 to 4 match the pick(5) of the hives below, and the first free number is the one
        // CommandBench expects for an added type.
        writer.Exec("INSERT INTO type_housing VALUES (0,''),(1,''),(2,''),(3,'Warré'),(4,'Layens 20')");
        writer.Exec("INSERT INTO type_frame VALUES (0,''),(1,''),(2,'Dadant 435x300')");
        auto values = writer.Prepare("INSERT INTO field_values VALUES (?,?,?,?)");
        auto points = writer.Prepare("INSERT INTO points(name,note,id_record) VALUES (?,?,?)");
        auto families =
            writer.Prepare("INSERT INTO families(name,id_point,type,note,id_record) VALUES (?,?,?,?,?)");
        auto housings = writer.Prepare(
            "INSERT INTO housings(name,id_family,type_housing,type_frame,is_delete) VALUES (?,?,?,?,?)");
        auto journal = writer.Prepare(
            "INSERT INTO "
            "journal(id_family,date,frame,strength,is_queen_bee,wax,ambrosia,evacuation,dieting,disease,"
            "note,id_record) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)");
        auto housingRows = writer.Prepare("INSERT INTO inspect VALUES (?,?,?,?,?,?,?,?)");
        auto queenBees = writer.Prepare(
            "INSERT INTO queen_bee(name,description,id_family,id_parent_queen_bee,date,breed,fert,is_dead) "
            "VALUES (?,?,?,?,?,?,?,?)");
        auto evacuation = writer.Prepare("INSERT INTO evacuation VALUES (?,?,?,?)");

        // These follow the ids of the rows. Record ids are written out, while the others rely on
        // the tables numbering their rows 1, 2, 3 in the order of insertion.
        long long record = 0, family = 0, housing = 0, queenBee = 0;
        for (int p = 1; p <= shape.points; ++p) {
            // The increment opens a new record; the next value and the point reuse the number,
            // which ties them together.
            values.Row({++record, std::string("Altitude"), std::to_string(100 + pick(900)), 2LL});
            values.Row({record, std::string("Forage"), std::string("linden, buckwheat"), 1LL});
            points.Row({"Apiary " + std::to_string(p), std::string(kNotes[pick(9)]), record});
            for (int f = 0; f < shape.familiesPerPoint; ++f) {
                values.Row({++record, std::string("Origin"), std::string("Carniolan"), 1LL});
                values.Row({record, std::string("Temper"), std::to_string(1 + pick(5)), 2LL});
                families.Row({"Family " + std::to_string(family + 1), (long long)p, (long long)pick(4),
                              std::string(kNotes[pick(9)]), record});
                // From here family is the id of the row just inserted, as the hives, queens and
                // evacuation rows need it.
                ++family;
                for (int h = 0; h < shape.housingsPerFamily; ++h)
                    housings.Row({"Hive " + std::to_string(++housing), family, (long long)pick(5),
                                  (long long)pick(3), 0LL});
                for (int q = 0; q < shape.queenBeesPerFamily; ++q) {
                    // A mother is drawn only from queens already written, so no queen descends
                    // from herself. About eight in ten get one; the first queen, like the rest,
                    // gets 0.
                    const long long mother =
                        queenBee > 0 && pick(10) < 8 ? 1 + pick(static_cast<int>(queenBee)) : 0;
                    // Only the first queen of a family lives in it and is alive; the others get
                    // family 0 and is_dead 1.
                    queenBees.Row({"Queen " + std::to_string(queenBee + 1) + (pick(3) == 0 ? " Krainka" : ""),
                                   std::string("from ") + kNotes[pick(9)], q == 0 ? family : 0LL, mother,
                                   DateText(pick(180), 2014 + pick(10)), (long long)pick(6),
                                   std::string("yes"), q == 0 ? 0LL : 1LL});
                    ++queenBee;
                }
                evacuation.Row(
                    {DateText(120, 2023), family, (long long)(5 + pick(30)), std::string("linden")});
            }
        }

        // One inspection with its values and one row per housing of the family, written together.
        long long inspection = 0;
        // Both orders below go through this lambda, which advances the shared record and
        // inspection counters.
        auto inspect = [&](long long ofFamily, const std::string& date) {
            // Stays 0 for an inspection without field values, so no record number is used up.
            long long id_record = 0;
            if (pick(100) < shape.valuedInspectionsPercent) {
                id_record = ++record;
                values.Row({id_record, std::string("Smoke used"), std::string("1"), 4LL});
                values.Row({id_record, std::string("Weather"), std::string("sunny, 22°C"), 1LL});
            }
            journal.Row({ofFamily, date, (long long)(4 + pick(8)), (long long)(3 + pick(8)),
                         (long long)pick(2), (long long)pick(3), 0LL, 0LL, (long long)pick(2), 0LL,
                         pick(100) < shape.ownNotesPercent ? OwnNote(pick) : std::string(kNotes[pick(9)]),
                         id_record});
            // Now the id of the journal row just written, which the hive rows below refer to.
            ++inspection;
            // Hives were numbered family by family without gaps: with two each, family 3 starts at
            // (3 - 1) * 2 + 1 = 5 and has hives 5 and 6.
            const long long firstHousing = (ofFamily - 1) * shape.housingsPerFamily + 1;
            for (int h = 0; h < shape.housingsPerFamily; ++h)
                housingRows.Row({inspection, firstHousing + h, std::string(), (long long)pick(20),
                                 (long long)pick(9), (long long)pick(5), (long long)pick(5),
                                 (long long)pick(3)});
        };
        if (shape.order == InspectionOrder::Interleaved) {
            // Visits form the outer loop, so dates rise through the file and one family's
            // inspections lie a whole round of families apart.
            for (int visit = 0; visit < shape.inspectionsPerFamily; ++visit) {
                const std::string date = VisitDate(visit);
                for (long long f = 1; f <= family; ++f)
                    inspect(f, date);
            }
        } else {
            // The total is the same as in the other order, but the family is drawn each time, so
            // one family may get more inspections than another, or none.
            for (long long i = 0; i < family * shape.inspectionsPerFamily; ++i)
                inspect(1 + pick(static_cast<int>(family)), DateText(pick(180), 2015 + pick(10)));
        }
        writer.Exec("COMMIT");
    }
    // Indexes are built after the rows are in, which spares updating them on each insert.
    IDatabase* database = new CDatabase(text::FromUtf8(path));
    database->Open();
    CreateJournalIndexes(*database);
    database->Release();
}
