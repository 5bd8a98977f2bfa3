#pragma once
// One event of a person or the marriage of a family: date text, source-quality mark, place
// and source. In the stream it is a 30-byte block (date 16, quality 2, two slot entries of 6),
// the place and source texts following later.

#include <cstddef>
#include <string_view>

#include "model/FixedText.h"
#include "model/TextSlot.h"

namespace talvikko {

class EventRecord {
 public:
  static constexpr std::size_t kStreamSize = 30;
  static constexpr std::size_t kDateSize = 16;  // at most 15 characters
  static constexpr std::size_t kQualitySize = 2;  // at most 1 character

  EventRecord() { quality_.Set("0"); }

  std::string_view date() const { return date_.text(); }
  void SetDate(std::string_view date) { date_.Set(date); }
  std::string_view quality() const { return quality_.text(); }
  void SetQuality(std::string_view quality) { quality_.Set(quality); }

  TextSlot place;
  TextSlot source;

  // The 30-byte block, then (separately, later in the stream) the place and source texts.
  template <class Out>
  void WriteBlock(Out& out) const {
    date_.Write(out);
    quality_.Write(out);
    place.WriteEntry(out);
    source.WriteEntry(out);
  }
  template <class Out>
  void WriteTexts(Out& out) const {
    place.WriteText(out);
    source.WriteText(out);
  }
  void ReadBlock(ObjectReader& in);
  void ReadTexts(ObjectReader& in);

  friend bool operator==(const EventRecord&, const EventRecord&) = default;

 private:
  FixedText<kDateSize> date_;
  FixedText<kQualitySize> quality_;
};

}  // namespace talvikko
