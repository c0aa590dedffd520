// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plans/plan_file_reader.h"

#include <toml++/toml.h>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <set>
#include <vector>

#include "engine/plans/plan_texts.h"
#include "engine/words/filled_text.h"

namespace engine {
namespace {

// Reads the TOML text of a plan file into a PlanFile, or answers with the one problem that stands
// first in it. ReadPlanFile checks the size, parses, and hands the root table to a new Reader. The
// Reader settles the format first, then walks the plans and their voice, data and discount tables.
// Its helpers note a problem in problems_ and give back a default, so the walk goes on to the end;
// a file with any problem noted is then dropped whole.
constexpr int kFormat = 1;

// The root table has no place of its own: it starts the file.
PlanFileProblem At(const toml::source_region& where, std::string reason) {
  return {std::max(1, static_cast<int>(where.begin.line)),
          std::max(1, static_cast<int>(where.begin.column)), std::move(reason)};
}

// Characters, not bytes: the text is valid UTF-8 once parsed.
std::size_t CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    // Leaves out the bytes that continue a character, so "월" counts once and not three times.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Where the byte past the bound falls.
PlanFileProblem TooLarge(std::string_view text) {
  const std::string_view within = text.substr(0, kPlanFileMaxBytes);
  // When there is no newline rfind gives npos, and adding 1 wraps it round to 0.
  const std::size_t lineStart = within.rfind('\n') + 1;  // 0 when there is none
  return {static_cast<int>(std::count(within.begin(), within.end(), '\n')) + 1,
          static_cast<int>(CharacterCount(within.substr(lineStart))) + 1,
          std::string(kPlanFileTooLarge)};
}

PlanFileProblem NotToml(const toml::parse_error& error) {
  const std::string_view description = error.description();
  // Encoding and syntax errors arrive as the same exception type and are told apart only by its
  // wording. If the library worded them otherwise, an encoding error would be reported as a syntax
  // error.
  const bool encoding = description.find("utf-8") != std::string_view::npos ||
                        description.find("UTF-8") != std::string_view::npos;
  return At(error.source(),
            encoding ? std::string(kPlanFileNotUtf8) : Filled(kPlanFileNotToml, {description}));
}

// Reads the tables of one file, noting every problem; the one first in the
// file is the answer.
class Reader {
 public:
  PlanFileReading Read(const toml::table& root) {
    // A format this reader does not know may have other keys: its number is all there is to say.
    Format(root);
    // Format notes at most one problem, so the front one is the only one.
    if (!problems_.empty()) return problems_.front();
    PlanFile file = File(root);
    if (problems_.empty()) return file;
    // Checks do not run in file order: unknown keys of a table, for one, are noted before its
    // values are read. Of two problems at the same place the one noted first wins.
    return *std::min_element(problems_.begin(), problems_.end(), [](const auto& a, const auto& b) {
      return std::pair(a.line, a.column) < std::pair(b.line, b.column);
    });
  }

 private:
  // A key of `table` and its value, or none.
  struct Entry {
    // Both pointers lead into the parsed root, which ReadPlanFile keeps alive until the Reader is
    // done.
    const toml::key* key;
    const toml::node* value;
  };

  void Problem(const toml::source_region& where, std::string reason) {
    problems_.push_back(At(where, std::move(reason)));
  }

  static std::string Path(std::string_view path, std::string_view key) {
    // Keys of the root stand alone, as "title"; others carry their table, as "plan.name".
    return path.empty() ? std::string(key) : std::string(path) + "." + std::string(key);
  }

  std::optional<Entry> Find(const toml::table& table, std::string_view key) {
    const auto found = table.find(key);
    if (found == table.end()) return std::nullopt;
    return Entry{&found->first, &found->second};
  }

  void OnlyKeys(const toml::table& table, std::string_view path,
                std::initializer_list<std::string_view> allowed) {
    for (const auto& [key, value] : table) {
      if (std::find(allowed.begin(), allowed.end(), key.str()) == allowed.end()) {
        Problem(key.source(), Filled(kPlanFileUnknownKey, {Path(path, key.str())}));
      }
    }
  }

  void Missing(const toml::node& table, std::string_view path, std::string_view key) {
    // A missing key has no place in the text, so the problem points at the table that lacks it.
    Problem(table.source(), Filled(kPlanFileMissingKey, {Path(path, key)}));
  }

  void WrongType(const Entry& entry, std::string_view path, std::string_view type) {
    Problem(entry.value->source(),
            Filled(kPlanFileWrongType, {Path(path, entry.key->str()), type}));
  }

  std::optional<std::string> Text(const toml::table& table, std::string_view path,
                                  std::string_view key) {
    const std::optional<Entry> entry = Find(table, key);
    // An absent key is not a problem here; only a value of the wrong type is noted. Both give
    // none, and Required tells them apart where the key must be there.
    if (!entry) return std::nullopt;
    if (const auto* text = entry->value->as_string()) return text->get();
    WrongType(*entry, path, kStringType);
    return std::nullopt;
  }

  std::optional<bool> Flag(const toml::table& table, std::string_view path, std::string_view key) {
    const std::optional<Entry> entry = Find(table, key);
    if (!entry) return std::nullopt;
    if (const auto* flag = entry->value->as_boolean()) return flag->get();
    WrongType(*entry, path, kBooleanType);
    return std::nullopt;
  }

  // A finite number, 0 or more.
  std::optional<double> Amount(const toml::table& table, std::string_view path,
                               std::string_view key) {
    const std::optional<Entry> entry = Find(table, key);
    if (!entry) return std::nullopt;
    // Integers and floats are both accepted, so 100 and 100.0 read alike.
    const std::optional<double> number =
        entry->value->is_number() ? entry->value->value<double>() : std::nullopt;
    // TOML can write inf and nan; they are refused here as if they were no number, before the test
    // for a negative one.
    if (!number || !std::isfinite(*number)) {
      WrongType(*entry, path, kNumberType);
      return std::nullopt;
    }
    if (*number < 0) {
      Problem(entry->value->source(), Filled(kPlanFileNegative, {Path(path, key)}));
      return std::nullopt;
    }
    return number;
  }

  // The keys of `keys` that `table` has, in the file's order.
  std::vector<Entry> Present(const toml::table& table,
                             std::initializer_list<std::string_view> keys) {
    std::vector<Entry> present;
    for (std::string_view key : keys) {
      if (const std::optional<Entry> entry = Find(table, key)) present.push_back(*entry);
    }
    // The entries were gathered in the order of `keys`; sorting by position lets AtMostOne treat
    // the key written first as the one that stands.
    std::sort(present.begin(), present.end(), [](const Entry& a, const Entry& b) {
      const auto& x = a.key->source().begin;
      const auto& y = b.key->source().begin;
      return std::pair(x.line, x.column) < std::pair(y.line, y.column);
    });
    return present;
  }

  // At most one of `keys`: each after the first is refused.
  void AtMostOne(const toml::table& table, std::string_view path,
                 std::initializer_list<std::string_view> keys) {
    const std::vector<Entry> present = Present(table, keys);
    for (std::size_t i = 1; i < present.size(); ++i) {
      Problem(present[i].key->source(),
              Filled(kPlanFileTwoKeys,
                     {Path(path, present[0].key->str()), Path(path, present[i].key->str())}));
    }
  }

  // `flag` set to true rules out each of `others`.
  void Alone(const toml::table& table, std::string_view path, std::string_view flag,
             std::initializer_list<std::string_view> others) {
    // `flag` itself is not looked at: the caller must already know that it applies.
    for (const Entry& other : Present(table, others)) {
      Problem(other.key->source(),
              Filled(kPlanFileTwoKeys, {Path(path, flag), Path(path, other.key->str())}));
    }
  }

  // A table under `key`, written as a header or inline.
  const toml::table* Table(const toml::table& table, std::string_view path, std::string_view key) {
    const std::optional<Entry> entry = Find(table, key);
    if (!entry) return nullptr;
    // A null result means absent or of the wrong type; the latter is noted, so the caller may
    // treat both as a table that is not there.
    if (const auto* inner = entry->value->as_table()) return inner;
    WrongType(*entry, path, kTableType);
    return nullptr;
  }

  // The tables of an array under `key`, each as `[[key]]` or inline.
  std::vector<const toml::table*> Tables(const toml::table& table, std::string_view path,
                                         std::string_view key) {
    const std::optional<Entry> entry = Find(table, key);
    if (!entry) return {};
    const auto* array = entry->value->as_array();
    // An empty array is let through and gives no tables.
    if (!array || !(array->empty() || array->is_array_of_tables())) {
      WrongType(*entry, path, kTableArrayType);
      return {};
    }
    std::vector<const toml::table*> tables;
    // as_table cannot be null here, since an array holding anything but tables was turned away
    // above.
    for (const toml::node& element : *array) tables.push_back(element.as_table());
    return tables;
  }

  PlanFile File(const toml::table& root) {
    OnlyKeys(root, "", {"format", "title", "as_of", "source", "plan"});
    PlanFile file;
    file.title = Required(Text(root, "", "title"), root, "", "title");
    file.asOf = AsOf(root);
    file.source = Text(root, "", "source").value_or("");
    const std::vector<const toml::table*> plans = Tables(root, "", "plan");
    if (plans.size() > kPlanFileMaxPlans) {
      // Counting from 0, this index is the first plan past the limit. The plans after it are still
      // read, as an earlier one may hold a problem that comes first.
      Problem(plans[kPlanFileMaxPlans]->source(), std::string(kPlanFileTooManyPlans));
    }
    std::set<std::string> names;
    bool mineSeen = false;
    for (const toml::table* table : plans) {
      Plan plan = PlanOf(*table);
      // Without the key test, two plans that both lack a name would share the empty one and be
      // noted as duplicates too.
      if (Find(*table, "name") && !names.insert(plan.name).second) {
        Problem(Find(*table, "name")->value->source(), Filled(kPlanFileNameTwice, {plan.name}));
      }
      if (plan.mine && mineSeen) {
        // `mine` is true only when its key was found, so this Find has an entry.
        Problem(Find(*table, "mine")->key->source(), std::string(kPlanFileMineTwice));
      }
      mineSeen = mineSeen || plan.mine;
      file.plans.push_back(std::move(plan));
    }
    return file;
  }

  // Found, or noted as missing (a value of the wrong kind is noted already).
  template <typename T>
  T Required(std::optional<T> value, const toml::table& table, std::string_view path,
             std::string_view key) {
    // The argument was read before this call, so a value of the wrong type is already noted, and
    // only an absent key is added here.
    if (!value && !Find(table, key)) Missing(table, path, key);
    return value.value_or(T{});
  }

  void Format(const toml::table& root) {
    const std::optional<Entry> entry = Find(root, "format");
    if (!entry) return Missing(root, "", "format");
    // Only a TOML integer will do: 1.0 is a float and is noted as the wrong type.
    const auto* format = entry->value->as_integer();
    if (!format) return WrongType(*entry, "", kIntegerType);
    // With kFormat at 1, a 2 is reported as newer, with its number, and a 0 as unknown.
    if (format->get() > kFormat) {
      Problem(entry->value->source(),
              Filled(kPlanFileNewerFormat, {std::to_string(format->get())}));
    } else if (format->get() < kFormat) {
      Problem(entry->value->source(), std::string(kPlanFileUnknownFormat));
    }
  }

  Date AsOf(const toml::table& root) {
    const std::optional<Entry> entry = Find(root, "as_of");
    if (!entry) {
      Missing(root, "", "as_of");
      return {};
    }
    // Only a plain date matches; a date with a time is another TOML type and is refused.
    const auto* date = entry->value->as_date();
    if (!date) {
      WrongType(*entry, "", kDateType);
      return {};
    }
    return {date->get().year, date->get().month, date->get().day};
  }

  Plan PlanOf(const toml::table& table) {
    constexpr std::string_view path = "plan";
    OnlyKeys(table, path, {"name", "group", "monthly_fee", "mine", "voice", "data", "discount"});
    Plan plan;
    plan.name = Required(Text(table, path, "name"), table, path, "name");
    const std::size_t length = CharacterCount(plan.name);
    // A missing name is noted as missing alone. One of the wrong type reads as empty and is noted
    // here as well, but at the same place and later, so the type is what gets reported.
    if (Find(table, "name") && (length < 1 || length > kPlanNameMaxCharacters)) {
      Problem(Find(table, "name")->value->source(), std::string(kPlanFileNameLength));
    }
    plan.group = Text(table, path, "group").value_or("");
    plan.listText = ListText(plan.group, plan.name);
    plan.terms.monthlyFee =
        Required(Amount(table, path, "monthly_fee"), table, path, "monthly_fee");
    plan.mine = Flag(table, path, "mine").value_or(false);
    // Without the table `voice` stays empty, which means talk costs 0; an empty table instead asks
    // for its price.
    if (const toml::table* voice = Table(table, path, "voice")) plan.terms.voice = VoiceOf(*voice);
    if (const toml::table* data = Table(table, path, "data")) plan.terms.data = DataOf(*data);
    for (const toml::table* discount : Tables(table, path, "discount")) {
      plan.terms.discounts.push_back(DiscountOf(*discount));
    }
    return plan;
  }

  VoiceTerms VoiceOf(const toml::table& table) {
    constexpr std::string_view path = "plan.voice";
    OnlyKeys(table, path, {"unlimited", "included_minutes", "price_per_second"});
    VoiceTerms voice;
    // `unlimited = false` reads the same as leaving the key out.
    voice.unlimited = Flag(table, path, "unlimited").value_or(false);
    if (voice.unlimited) {
      Alone(table, path, "unlimited", {"included_minutes", "price_per_second"});
      return voice;
    }
    voice.includedMinutes = Amount(table, path, "included_minutes").value_or(0);
    // The price is required even though the included minutes may be left out and then count as 0.
    voice.pricePerSecond =
        Required(Amount(table, path, "price_per_second"), table, path, "price_per_second");
    return voice;
  }

  DataTerms DataOf(const toml::table& table) {
    constexpr std::string_view path = "plan.data";
    OnlyKeys(table, path,
             {"unlimited", "included_packets", "included_mb", "included_gb", "after_quota",
              "slow_kbps", "price_per_packet", "price_per_mb", "charge_cap"});
    DataTerms data;
    data.unlimited = Flag(table, path, "unlimited").value_or(false);
    if (data.unlimited) {
      Alone(table, path, "unlimited",
            {"included_packets", "included_mb", "included_gb", "after_quota", "slow_kbps",
             "price_per_packet", "price_per_mb", "charge_cap"});
      return data;
    }
    AtMostOne(table, path, {"included_packets", "included_mb", "included_gb"});
    // Each key is read even when two are present, so a bad value in either is noted. The later one
    // in this list would win, but AtMostOne has by then refused the file. With no key the quota is
    // 0 packets.
    for (const auto& [key, unit] : {std::pair{"included_packets", QuotaUnit::Packets},
                                    {"included_mb", QuotaUnit::Megabytes},
                                    {"included_gb", QuotaUnit::Gigabytes}}) {
      if (const std::optional<double> included = Amount(table, path, key)) {
        data.included = *included;
        data.quotaUnit = unit;
      }
    }
    data.afterQuota = AfterQuotaOf(table);
    if (data.afterQuota == AfterQuota::Slow) {
      // Data that is slowed past the quota costs nothing more, so a price or a cap beside it is
      // refused.
      Alone(table, path, "after_quota", {"price_per_packet", "price_per_mb", "charge_cap"});
      data.slowKbps = Required(Amount(table, path, "slow_kbps"), table, path, "slow_kbps");
      return data;
    }
    // Applies also when after_quota is left out, because charging is the default.
    Alone(table, path, "after_quota", {"slow_kbps"});
    AtMostOne(table, path, {"price_per_packet", "price_per_mb"});
    const std::optional<double> perPacket = Amount(table, path, "price_per_packet");
    const std::optional<double> perMegabyte = Amount(table, path, "price_per_mb");
    // Asks for the keys and not for the values, so a price of the wrong type is not reported as
    // missing too.
    if (!Find(table, "price_per_packet") && !Find(table, "price_per_mb")) {
      // Missing puts the path before the first name only, which is why the second is written with
      // its path.
      Missing(table, path,
              Filled(kPlanFileEitherKey, {"price_per_packet", "plan.data.price_per_mb"}));
    }
    // Together with `price` this keeps the price as the file gave it; PricePerPacket converts it
    // when it is needed.
    data.pricePerMegabyte = perMegabyte.has_value();
    data.price = perMegabyte.value_or(perPacket.value_or(0));
    data.cap = Amount(table, path, "charge_cap");
    return data;
  }

  AfterQuota AfterQuotaOf(const toml::table& table) {
    const std::optional<Entry> entry = Find(table, "after_quota");
    const std::optional<std::string> value = Text(table, "plan.data", "after_quota");
    // Covers a value of the wrong type as well, which Text has already noted.
    if (!value || *value == "charge") return AfterQuota::Charge;
    if (*value == "slow") return AfterQuota::Slow;
    // `entry` is set here, since `value` could only come from it.
    Problem(entry->value->source(), std::string(kPlanFileAfterQuota));
    return AfterQuota::Charge;
  }

  Discount DiscountOf(const toml::table& table) {
    constexpr std::string_view path = "plan.discount";
    OnlyKeys(table, path, {"name", "percent", "amount", "optional"});
    Discount discount;
    discount.name = Required(Text(table, path, "name"), table, path, "name");
    AtMostOne(table, path, {"percent", "amount"});
    const std::optional<double> percent = Amount(table, path, "percent");
    const std::optional<double> amount = Amount(table, path, "amount");
    if (!Find(table, "percent") && !Find(table, "amount")) {
      Missing(table, path, Filled(kPlanFileEitherKey, {"percent", "plan.discount.amount"}));
    }
    // A percent of 0 still makes it a percent discount: what counts is that the key was read, not
    // its value.
    discount.percent = percent.has_value();
    discount.value = percent.value_or(amount.value_or(0));
    discount.optional = Flag(table, path, "optional").value_or(false);
    return discount;
  }

  std::vector<PlanFileProblem> problems_;
};

}  // namespace

PlanFileReading ReadPlanFile(std::string_view text) {
  // Counts bytes and comes before parsing, so an oversized text never reaches the parser.
  if (text.size() > kPlanFileMaxBytes) return TooLarge(text);
  toml::table root;
  try {
    root = toml::parse(text);
  } catch (const toml::parse_error& error) {
    return NotToml(error);
  }
  // The Reader is made for this one file, so no problem carries over from another.
  return Reader().Read(root);
}

std::string PlanFileProblemText(const PlanFileProblem& problem) {
  return Filled(kPlanFileProblem,
                {std::to_string(problem.line), std::to_string(problem.column), problem.reason});
}

}  // namespace engine
