#include "shop/shops/OrderBook.h"

#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/host/Application.h"
#include "engine/storage/Door.h"
#include "frame/data/Stored.h"

namespace {

constexpr const char* FileName = "orders.txt";
constexpr std::string_view Heading = "Orders granted and acknowledged, one a line\n";

/// Where a save from before the file kept them, separated by spaces.
const Stored<std::string> oldList{"acknowledged_orders", StoredRule::Text(StoredRule::DocumentLongest)};

struct Book {
    Folder folder;
    KeptFile file;
    std::vector<std::string> orders;
    std::unordered_set<std::string> known;
    std::size_t bytes = 0;
    bool isUnwritten = false;   ///< Holds orders that the file does not.
    bool isUnreadable = false;  ///< A copy was there, and none of them could be read.
};

Book book;

std::string Format(std::span<const std::string> orders) {
    std::string text(Heading);
    for (const std::string& order : orders) {
        text += order;
        text += '\n';
    }
    return text + fmt::format("end {}\n", orders.size());
}

/// The orders of a whole file: the heading, an id a line, and their count last, so that a file cut short at the end of
/// a line is no whole one.
std::optional<std::vector<std::string>> Parse(std::string_view text) {
    if (!text.starts_with(Heading) || !text.ends_with('\n')) return std::nullopt;
    text.remove_prefix(Heading.size());
    text.remove_suffix(1);
    std::vector<std::string_view> lines = Split(text, '\n');
    const std::string_view last = lines.back();
    lines.pop_back();
    if (last != fmt::format("end {}", lines.size())) return std::nullopt;
    if (!std::ranges::all_of(lines, &OrderBook::IsOrderId)) return std::nullopt;
    return std::vector<std::string>(lines.begin(), lines.end());
}

void Take(std::string order) {
    if (!book.known.insert(order).second) return;
    book.bytes += order.size() + 1;
    book.orders.push_back(std::move(order));
}

/// What the file would hold beyond its orders, with their count at its longest.
std::size_t Framing() {
    return Format({}).size() + 16;
}

bool Write() {
    if (!book.file.In()) return true;
    const std::error_code error = book.file.Save(Format(book.orders));
    if (error) {
        Log::Error("Cannot write {}: {}{}", book.file.In().PathOf(FileName), error.message(),
                   book.file.Refusal().empty() ? "" : fmt::format(" ({})", book.file.Refusal()));
    }
    book.isUnwritten = static_cast<bool>(error);
    return !error;
}

bool Append(std::span<const std::string> orders) {
    std::size_t added = 0;
    bool fits = true;
    for (const std::string& order : orders) {
        if (!OrderBook::IsOrderId(order) || book.known.contains(order)) continue;
        if (Framing() + book.bytes + order.size() + 1 > OrderBook::Longest) {
            Log::Error("No room is left in {} for the order {}", FileName, order);
            fits = false;
            break;
        }
        Take(order);
        ++added;
    }
    const bool isWritten = added == 0 && !book.isUnwritten ? true : Write();
    return fits && isWritten;
}

/// Every copy of the book that can be read: the file, its previous copy and the temporary of a write cut off. The book
/// only grows, so what any of them holds was acknowledged, and one that lacks the last write, or is older than another,
/// costs nothing of the others.
void LoadEveryCopy(const Folder& folder) {
    book.file = KeptFile(folder, FileName, true, OrderBook::Longest);
    std::optional<std::vector<std::string>> loaded;
    const KeptFile::Outcome outcome =
        book.file.Load([&](std::string_view text) { return (loaded = Parse(text)).has_value(); });
    book.file.Forget();
    book.isUnreadable = outcome == KeptFile::Outcome::Unusable || outcome == KeptFile::Outcome::Refused;
    for (std::string& order : loaded.value_or(std::vector<std::string>())) Take(std::move(order));
    const std::size_t inFile = outcome == KeptFile::Outcome::Loaded ? book.orders.size() : 0;
    for (const std::string& copy : {book.file.PreviousName(), std::string(FileName) + ".tmp"}) {
        std::error_code ignored;
        const std::optional<std::string> text = folder.Read(copy, ignored, OrderBook::Longest);
        const std::optional<std::vector<std::string>> orders = text ? Parse(*text) : std::nullopt;
        for (const std::string& order : orders.value_or(std::vector<std::string>())) Take(order);
    }
    // What the file itself lacks is written at the next write, before anything is let go that only a copy holds.
    book.isUnwritten = book.orders.size() > inFile;
}

/// The book of the user folder, loaded at the first look at it, with an old save's list read in.
Book& Current() {
    const Folder& folder = Application::UserFiles();
    if (book.folder.Descriptor() != folder.Descriptor() || book.folder.Path() != folder.Path()) {
        book = {.folder = folder};
        if (folder) LoadEveryCopy(folder);
    }
    if (oldList.Exists()) {
        const std::string text = oldList;
        std::vector<std::string> orders;
        for (const std::string_view order : Split(text, ' ')) {
            if (!order.empty()) orders.emplace_back(order);
        }
        if (Append(orders)) CustomPlayerPrefs::DeleteKey(oldList.Key());
    }
    return book;
}

}  // namespace

bool OrderBook::IsOrderId(std::string_view order) {
    return !order.empty() && order.size() <= LongestOrder &&
           std::ranges::all_of(order, [](char letter) { return letter > ' ' && letter < 0x7f; });
}

void OrderBook::Load() {
    Current();
}

bool OrderBook::Holds(std::string_view order) {
    return Current().known.contains(std::string(order));
}

bool OrderBook::IsReadable() {
    return !Current().isUnreadable;
}

std::size_t OrderBook::Count(std::span<const std::string> waiting) {
    const Book& current = Current();
    std::unordered_set<std::string_view> others;
    for (const std::string& order : waiting) {
        if (!current.known.contains(order)) others.insert(order);
    }
    return current.orders.size() + others.size();
}

bool OrderBook::IsWritable() {
    const Book& current = Current();
    // Without a user folder the book lives in memory alone, as the save does.
    return !current.folder || current.file.IsWritable();
}

bool OrderBook::HasRoom(std::size_t waiting) {
    const Book& current = Current();
    return IsWritable() && Framing() + current.bytes + waiting + LongestOrder + 1 <= Longest;
}

bool OrderBook::Add(std::span<const std::string> orders) {
    Current();
    return Append(orders);
}
