// A libFuzzer target on the reader of saved matches. Run it with scripts/fuzz.

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "engine/core/log.h"
#include "services/core/core_services.h"
#include "support/core/test_device.h"
#include "support/match/blind_table.h"

// libFuzzer supplies this function when the target is linked, so it only has to be declared. It
// changes raw bytes in place and returns their new number, at most maxSize.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// device is declared first, so it is built before core and destroyed after it.
struct Services {
    Services() {
        engine::setLogSink([](engine::LogKind, std::string_view) {});
    }

    spades::test::TestDevice device;
    spades::CoreServices core;
};

/// Changes one value somewhere in a JSON tree. Changed bytes alone would seldom get past the parser.
class TreeMutator {
public:
    TreeMutator(rapidjson::Document& document, unsigned seed) : allocator_(document.GetAllocator()), random_(seed) {}

    // Follows one random path down the tree and makes one change on it. At each object there is
    // one chance in ten that the chosen member is dropped instead of entered. Empty containers are
    // treated as leaves, which also keeps below() from dividing by zero.
    void mutate(rapidjson::Value& value) {
        if (value.IsObject() && !value.ObjectEmpty()) {
            const auto member = value.MemberBegin() + below(value.MemberCount());
            if (below(10) == 0) {
                value.EraseMember(member);
            } else {
                mutate(member->value);
            }
        } else if (value.IsArray() && !value.Empty()) {
            mutateArray(value);
        } else {
            mutateLeaf(value);
        }
    }

private:
    unsigned below(unsigned count) { return random_() % count; }

    void mutateArray(rapidjson::Value& array) {
        auto* element = array.Begin() + below(array.Size());
        switch (below(10)) {
            case 0: array.Erase(element); break;
            // The copy is complete before PushBack may move the array to a larger block, so
            // element is not read once it is stale.
            case 1: array.PushBack(rapidjson::Value(*element, allocator_), allocator_); break;
            case 2: element->Swap(array[below(array.Size())]); break;
            default: mutate(*element);
        }
    }

    void mutateLeaf(rapidjson::Value& leaf) {
        switch (below(12)) {
            case 0: leaf.SetInt(below(2) == 0 ? INT32_MAX : INT32_MIN); break;
            case 1: leaf.SetDouble(below(2) == 0 ? 1 : 1e300); break;
            // kNumberType is 6, the last type, so a draw of 0 to 5 gives null, false, true, or an
            // empty object, array or string.
            case 2: leaf = rapidjson::Value(static_cast<rapidjson::Type>(below(rapidjson::kNumberType))); break;
            case 3: leaf.SetBool(!leaf.IsTrue()); break;
            // Eight draws in twelve end here, with a small number: -1 to 4 or, equally often, -1
            // to 18.
            default: leaf.SetInt(static_cast<int>(below(below(2) == 0 ? 6 : 20)) - 1);
        }
    }

    rapidjson::Document::AllocatorType& allocator_;
    std::minstd_rand random_;
};

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    constexpr int kMostContainers = 1000;
    // Printing recurses, so very deep trees are left to the byte mutator too.
    const bool shallow = std::ranges::count(text, '[') + std::ranges::count(text, '{') < kMostContainers;
    // The game's own test comes first, since it knows which texts the parser cannot take.
    if (seed % 4 == 0 || !shallow || !spades::looksLikeSavedGame(text)) return LLVMFuzzerMutate(data, size, maxSize);

    rapidjson::Document document;
    if (document.Parse(text.data(), text.size()).HasParseError()) return size;
    TreeMutator(document, seed).mutate(document);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    document.Accept(writer);
    // data has room for maxSize bytes only. A longer text is dropped and the input stays as it
    // was.
    if (buffer.GetSize() > maxSize) return size;
    std::memcpy(data, buffer.GetString(), buffer.GetSize());
    return buffer.GetSize();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Services services;
    // Seeding again for each input keeps the game's draws from depending on the inputs played
    // before.
    engine::platform().random.seed(1);
    spades::test::playOutSavedGame({reinterpret_cast<const char*>(data), size});
    return 0;
}
