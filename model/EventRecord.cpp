#include "model/EventRecord.h"

#include "model/ObjectStream.h"

namespace talvikko {

void EventRecord::WriteBlock(ObjectWriter& out) const {
  date_.Write(out);
  quality_.Write(out);
  place.WriteEntry(out);
  source.WriteEntry(out);
}

void EventRecord::WriteTexts(ObjectWriter& out) const {
  place.WriteText(out);
  source.WriteText(out);
}

void EventRecord::ReadBlock(ObjectReader& in) {
  date_.Read(in);
  quality_.Read(in);
  place.ReadEntry(in);
  source.ReadEntry(in);
}

void EventRecord::ReadTexts(ObjectReader& in) {
  place.ReadText(in);
  source.ReadText(in);
}

}  // namespace talvikko
