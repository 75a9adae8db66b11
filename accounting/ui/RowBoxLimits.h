#pragma once
// What the keys may put into the journal rows' boxes; a stored value longer than that is
// still shown whole (ShowUncut).
namespace RowBoxLimit {
constexpr int EntryId = 14;
constexpr int Folio = 9;
constexpr int Amount = 14;
constexpr int Note = 32767;
}  // namespace RowBoxLimit
