/*
 * Reads an event back in two passes that must follow the field order of WriteBlock and WriteTexts.
 */
#include "model/EventRecord.h"

#include "model/ObjectStream.h"

namespace talvikko {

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
