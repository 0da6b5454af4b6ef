// SPDX-License-Identifier: MIT
#include "translator/translum/cleanup.h"

#include "translator/translum/byte_sink.h"
#include "translator/translum/cleanup_stages.h"
#include "translator/translum/glyphs.h"

namespace lumic::translator {

// The chooser holds one glyph back, so the last reaches the sink only when FeedAll calls Finish:
// in "a7" the `7` comes out there, as `6`.
std::string ChooseRVariant(std::string_view glyphs) {
  stages::ByteSink sink(glyphs.size());
  stages::RVariantChooser chooser(sink);
  stages::FeedAll(glyphs, chooser);
  return std::move(sink).Take();
}

int TehtaIndex(char code) {
  int index = 0;
  // Stored one up so that 0 can mean no match: `B`, at k = 2, gives 3.
  for (std::size_t k = 0; k < kShortCarrierSigns.size(); ++k)
    if (kShortCarrierSigns[k][1] == code) index = static_cast<int>(k) + 1;
  return index;
}

std::string CleanUpGlyphLine(std::string_view glyphs) {
  stages::ByteSink sink(glyphs.size());
  // For "a`C" the carrier is dropped first, so `C` then follows `a` and becomes `E`: "aE".
  stages::CleanUpChain chain(sink);
  stages::FeedAll(glyphs, chain);
  return std::move(sink).Take();
}

}  // namespace lumic::translator
