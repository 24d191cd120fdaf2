#include "editor/pattern_pairs.h"

#include "editor/pattern_scanner.h"

namespace pattern {
namespace {

// The open pairs, innermost last. Only a few of them are worth counting for: the pairs opened
// since the last `count` numbers (a "group" is the pairs opened with no number between them,
// which hold the same numbers until one of them closes), and the innermost one already holding
// `count` ("armed"), which is found when it closes unless a pair inside it is found first. The
// pairs outside the armed one can never be innermost, so they are no more than their kind. A
// text of ten million brackets costs a bit each.
class OpenPairs {
public:
    explicit OpenPairs(size_t count) : count_(count) {}

    // Whether the next numbers matter: they do while a group counts them.
    bool Counting() const { return !groups_.empty(); }

    void Open(char bracket, size_t position) {
        kinds_.push_back(bracket == '{');
        if (!groups_.empty() && groups_.back().numbers_before == numbers_)
            groups_.back().position = position;
        else
            groups_.push_back({numbers_, kinds_.size() - 1, position});
    }

    void Number() {
        ++numbers_;
        // The outermost group is the first to hold `count`; the pairs outside it lose their
        // chance, and of its pairs only the innermost keeps one.
        if (groups_.empty() || numbers_ - groups_.front().numbers_before < count_)
            return;
        const size_t next = groups_.size() > 1 ? groups_[1].first_level : kinds_.size();
        armed_level_ = next - 1;
        armed_position_ = groups_.front().position;
        armed_ = true;
        groups_.erase(groups_.begin());
    }

    // The opening's position when the pair it closes is one of the glyphs'.
    bool Close(char bracket, size_t& found) {
        if (kinds_.empty() || kinds_.back() != (bracket == '{'))
            return false;
        const size_t level = kinds_.size() - 1;
        kinds_.pop_back();
        if (!groups_.empty()) {
            if (groups_.back().first_level == level)
                groups_.pop_back();
            return false;
        }
        if (!armed_ || armed_level_ != level)
            return false;
        // Every pair still open holds this one, so none of them is innermost.
        armed_ = false;
        found = armed_position_;
        return true;
    }

private:
    struct Group {
        size_t numbers_before;
        size_t first_level;
        size_t position; // of its innermost opening: no number lies between its openings
    };

    size_t count_;
    size_t numbers_ = 0;
    std::vector<bool> kinds_; // brace or bracket, one a level
    std::vector<Group> groups_;
    bool armed_ = false;
    size_t armed_level_ = 0;
    size_t armed_position_ = 0;
};

} // namespace

GlyphPlaces FindGlyphPlaces(std::string_view text, size_t count, size_t limit) {
    GlyphPlaces places;
    OpenPairs pairs(count);
    Scanner scanner(text);
    while (places.pairs.size() < limit) {
        switch (scanner.Next(pairs.Counting())) {
        case Scanner::Token::End:
            if (!places.pairs.empty())
                places.first_equals.reset();
            return places;
        case Scanner::Token::Open:
            pairs.Open(scanner.bracket(), scanner.position());
            break;
        case Scanner::Token::Close:
            if (size_t position = 0; pairs.Close(scanner.bracket(), position))
                places.pairs.push_back(position);
            break;
        case Scanner::Token::Number:
            pairs.Number();
            break;
        case Scanner::Token::Equals:
            if (!places.first_equals)
                places.first_equals = scanner.position();
            break;
        }
    }
    places.first_equals.reset();
    return places;
}

} // namespace pattern
