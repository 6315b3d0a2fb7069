// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/BoardCode.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "game/Ports.h"
#include "game/SizeTable.h"
#include "game/SplitMix64.h"

namespace quandrelo {

namespace {

// A letter's index plus one is the size option, so S is 1 and G is 5.
constexpr std::string_view kSizeLetters = "SMLHG";
// Each symbol's index is its value. I, L, O and U are absent, and SymbolValue reads the first
// three as the digits they resemble.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kBase = 32;
// Seven base-32 characters carry the number; an eighth, the check character, follows them.
constexpr int kNumberCharacters = 7;
// XORed into the seed, so a numbered code and a daily code with equal parts, size and types still
// mix different values.
constexpr uint64_t kRandomKind = 0x5155414E44524E44ULL;
constexpr uint64_t kDailyKind = 0x5155414E44444159ULL;
// Shown with the refusals for an empty code and a code of the wrong length.
constexpr std::string_view kExample = "M4-7XK2-91Q2";

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The value of one character of the number, or -1. Look-alikes read as what
// they look like.
int SymbolValue(char c) {
    // Lower case is read as upper.
    c = Upper(c);
    if (c == 'O') return 0;
    if (c == 'I' || c == 'L') return 1;
    const size_t at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Luhn mod 32 over the size, the types and the number's characters: the
// character that makes the weighted sum a multiple of 32.
int CheckValue(int16_t size, uint8_t types, const std::array<int, kNumberCharacters>& digits) {
    // Size and types come first and the seven digits after, so the weighting starts at the last
    // digit with factor 2.
    std::array<int, kNumberCharacters + 2> values{};
    values[0] = size;
    values[1] = types;
    std::copy(digits.begin(), digits.end(), values.begin() + 2);
    int factor = 2;
    int sum = 0;
    for (auto value = values.rbegin(); value != values.rend(); ++value) {
        int addend = factor * *value;
        factor = factor == 2 ? 1 : 2;
        // Folds a product back into one base-32 digit sum: 2 x 20 = 40 reads as 1 + 8 = 9.
        addend = addend / kBase + addend % kBase;
        sum += addend;
    }
    // The check is the amount that lifts the sum to a multiple of 32; a sum that already is one
    // gives 0.
    return (kBase - sum % kBase) % kBase;
}

std::array<int, kNumberCharacters> Digits(uint64_t number) {
    std::array<int, kNumberCharacters> digits{};
    // Most significant digit first; anything above seven base-32 digits is dropped.
    for (int index = kNumberCharacters - 1; index >= 0; --index) {
        digits[static_cast<size_t>(index)] = static_cast<int>(number % kBase);
        number /= kBase;
    }
    return digits;
}

std::chrono::year_month_day CalendarDay(int32_t day) {
    // `day` counts days from the system clock's epoch.
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{day}}};
}

// Meant for values below 100, which months and days always are.
std::string TwoDigits(unsigned value) { return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)}; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "YYYY-MM-DD" exactly, as the day's code writes it.
bool LooksLikeDay(std::string_view text) {
    // Positions 4 and 7 must be hyphens and the other eight characters decimal digits.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (size_t at : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!IsDigit(text[at])) return false;
    return true;
}

int NumberAt(std::string_view text, size_t from, size_t count) {
    int value = 0;
    // The characters are not checked here; callers pass only text that LooksLikeDay accepted.
    for (size_t at = from; at < from + count; ++at) value = value * 10 + (text[at] - '0');
    return value;
}

BoardCodeReading Refuse(Refusal why) { return {std::nullopt, std::move(why)}; }

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string FormatBoardCode(const BoardCode& code) {
    std::string text;
    // SizeOption 1..5 picks a letter; any other value prints as '?'.
    const bool knownSize = code.SizeOption >= 1 && code.SizeOption <= static_cast<int>(kSizeLetters.size());
    text += knownSize ? kSizeLetters[static_cast<size_t>(code.SizeOption - 1)] : '?';
    // Only the last decimal digit of the type count is written.
    text += static_cast<char>('0' + code.BlockTypes % 10);
    text += '-';
    // A daily code spells out its day in place of a number and has no check character.
    if (code.Day) {
        const auto date = CalendarDay(*code.Day);
        const int year = static_cast<int>(date.year());
        text += std::to_string(year) + '-' + TwoDigits(static_cast<unsigned>(date.month())) + '-' +
                TwoDigits(static_cast<unsigned>(date.day()));
        return text;
    }
    const auto digits = Digits(code.Number % BoardCode::kNumbers);
    for (int index = 0; index < kNumberCharacters; ++index) {
        // The seven characters are split 4 + 3, and the check character comes after them.
        if (index == 4) text += '-';
        text += kAlphabet[static_cast<size_t>(digits[static_cast<size_t>(index)])];
    }
    text += kAlphabet[static_cast<size_t>(CheckValue(code.SizeOption, code.BlockTypes, digits))];
    return text;
}

std::string_view CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The length comes from the UTF-8 lead byte; a continuation byte or any other unexpected byte
    // counts as one.
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 1;
    // If a sequence is cut short by the end of the text, or one of its bytes is not a continuation
    // byte, only the lead byte is quoted.
    if (length == 1 || at + length > text.size()) return text.substr(at, 1);
    for (std::size_t next = at + 1; next < at + length; ++next)
        if ((static_cast<unsigned char>(text[next]) & 0xC0) != 0x80) return text.substr(at, 1);
    return text.substr(at, length);
}

BoardCodeReading ParseBoardCode(std::string_view text) {
    text = Trimmed(text);
    if (text.empty()) return Refuse(Refusal::Because(RefusalReason::CodeEmpty).WithExample(std::string(kExample)));

    const size_t sizeAt = kSizeLetters.find(Upper(text[0]));
    if (sizeAt == std::string_view::npos)
        return Refuse(Refusal::Because(RefusalReason::CodeSizeLetter));
    // Only 3 to 7 types are read, as one digit right after the size letter.
    if (text.size() < 2 || text[1] < '3' || text[1] > '7')
        return Refuse(Refusal::Because(RefusalReason::CodeBlockTypes));
    BoardCode code;
    code.SizeOption = static_cast<int16_t>(sizeAt + 1);
    code.BlockTypes = static_cast<uint8_t>(text[1] - '0');

    std::string_view rest = text.substr(2);
    // The hyphen after the type count may be left out.
    if (!rest.empty() && rest.front() == '-') rest.remove_prefix(1);
    if (LooksLikeDay(rest)) {
        using namespace std::chrono;
        const year_month_day date{year{NumberAt(rest, 0, 4)}, month{static_cast<unsigned>(NumberAt(rest, 5, 2))},
                                  day{static_cast<unsigned>(NumberAt(rest, 8, 2))}};
        // A day of the right shape that does not exist (a 30 February) or a year before 1970 is
        // refused, quoting the day part.
        if (!date.ok() || NumberAt(rest, 0, 4) < 1970)
            return Refuse(Refusal::Because(RefusalReason::CodeNoSuchDay).Quoting(std::string(rest)));
        // The day is kept as a day count from the epoch, and Number stays 0.
        code.Day = static_cast<int32_t>(sys_days{date}.time_since_epoch().count());
        return {code, {}};
    }

    std::array<int, kNumberCharacters + 1> values{};
    size_t count = 0;
    for (const char& c : rest) {
        // Hyphens and spaces may stand anywhere among the characters and are skipped.
        if (c == '-' || c == ' ') continue;
        const int value = SymbolValue(c);
        if (value < 0)
            return Refuse(Refusal::Because(RefusalReason::CodeStrayCharacter)
                              .Quoting(std::string(CharacterAt(rest, static_cast<std::size_t>(&c - rest.data())))));
        // A ninth symbol marks the code as too long and ends the scan. Count is then not eight, so
        // the length refusal follows.
        if (count == values.size()) {
            count = values.size() + 1;
            break;
        }
        values[count++] = value;
    }
    if (count != values.size())
        return Refuse(Refusal::Because(RefusalReason::CodeLength).WithExample(std::string(kExample)));
    std::array<int, kNumberCharacters> digits{};
    std::copy(values.begin(), values.begin() + kNumberCharacters, digits.begin());
    // The eighth symbol must be the check of the seven before it, so one mistyped symbol is
    // caught.
    if (CheckValue(code.SizeOption, code.BlockTypes, digits) != values.back())
        return Refuse(Refusal::Because(RefusalReason::CodeTypo));
    // Rebuilds the number most significant digit first, undoing Digits.
    for (const int digit : digits) code.Number = code.Number * kBase + static_cast<uint64_t>(digit);
    return {code, {}};
}

BoardGrid MakeBoard(const BoardCode& code) {
    const auto size = LookUpSize(code.SizeOption);
    // An unknown size or a zero type count gives an empty default grid.
    if (!size || code.BlockTypes < 1) return {};
    const uint64_t part = code.Day ? static_cast<uint64_t>(static_cast<uint32_t>(*code.Day)) : code.Number;
    const uint64_t kind = code.Day ? kDailyKind : kRandomKind;
    // Size sits at bit 40 and types at bit 48. That is above the 35 bits a parsed number can use
    // and the 32 bits of a day.
    SplitMix64 generator(SplitMix64::Mix(part ^ (static_cast<uint64_t>(code.SizeOption) << 40) ^
                                         (static_cast<uint64_t>(code.BlockTypes) << 48) ^ kind));
    BoardGrid board(size->Width, size->Height);
    // Cells are filled column by column, from row 1 up within each column, so the order of the
    // draws fixes the board for a given code.
    for (int column = 1; column <= board.Width(); ++column)
        for (int row = 1; row <= board.Height(); ++row)
            board.Set(column, row, static_cast<uint8_t>(1 + generator.Below(code.BlockTypes)));
    return board;
}

BoardCode RandomBoardCode(int16_t sizeOption, uint8_t blockTypes, RandomSource& random) {
    // A value outside [0, 1] is pulled back into that range.
    const double unit = std::clamp(random.NextUnit(), 0.0, 1.0);
    const auto number = static_cast<uint64_t>(std::floor(unit * static_cast<double>(BoardCode::kNumbers)));
    // A unit of exactly 1 would give kNumbers, one past the last number, so the result is held at
    // kNumbers - 1.
    return BoardCode{sizeOption, blockTypes, std::min(number, BoardCode::kNumbers - 1), std::nullopt};
}

BoardCode DailyBoardCode(int16_t sizeOption, uint8_t blockTypes, int32_t day) {
    // Number is 0 here; only the day feeds the board's seed.
    return BoardCode{sizeOption, blockTypes, 0, day};
}

bool IsPlayable(const BoardCode& code) {
    // This is the type range the parser accepts; MakeBoard itself builds a board for any count
    // from 1.
    return LookUpSize(code.SizeOption).has_value() && code.BlockTypes >= 3 && code.BlockTypes <= 7;
}

}  // namespace quandrelo
