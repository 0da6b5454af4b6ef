// SPDX-License-Identifier: MIT
#pragma once
// Where a big look-up table built from the readable rules lives. In the
// programs the compiler builds it and it sits in read-only data, costing
// nothing at run time. The web page downloads its module, and a table of
// 64 Ki entries would be a quarter of a megabyte of that download: there
// the same function fills the table once as the module starts, and only
// the code that builds it is sent.
//
//   LUMIC_RULE_TABLE std::array<Step, 65536> kSteps = text::BuildRuleTable(MakeSteps);

namespace lumic::text {

#if defined(__EMSCRIPTEN__)
#define LUMIC_RULE_TABLE const
// Neither constexpr nor inlined, so that its result is no constant: the
// table is filled as the module starts rather than stored in it.
template <typename Make>
[[gnu::noinline]] auto BuildRuleTable(Make make) {
  return make();
}
#else
#define LUMIC_RULE_TABLE constexpr
template <typename Make>
constexpr auto BuildRuleTable(Make make) {
  return make();
}
#endif

}  // namespace lumic::text
