#pragma once
// The stream types as the start-up registers them, made once for all the inputs of a fuzzer.

#include "model/ObjectStream.h"

namespace talvikko::fuzz {

inline const StreamTypes& RegisteredTypes() {
  static const StreamTypes types = [] {
    StreamTypes t;
    RegisterSettingsType(t);
    RegisterRecordTypes(t);
    return t;
  }();
  return types;
}

}  // namespace talvikko::fuzz
