#pragma once

#include "runtime/net/AmfMarkers.h"
#include "runtime/net/ByteReader.h"

#include <deque>

namespace quarn::amf {

/// Reads values from bytes that anybody may have written. It allocates only for what it has read, and it measures a
/// value as if every reference were written out, so that whoever walks the result meets the same limits.
class Decoder {
public:
    static constexpr int MaxDepth = 64;
    /// Roughly the bytes of memory that everything read may take.
    static constexpr std::size_t MaxWeight = 32 << 20;

    explicit Decoder(ByteReader& in)
        : m_in(in)
    {}

    /// The next value. Its references cannot reach into an earlier one.
    Value read(Version version);

private:
    /// A value that later ones may refer to.
    struct Referent {
        Value value;
        std::size_t weight = 0;
        /// The levels that it takes up; 0 while it is still being read.
        int height = 0;
    };
    using Referents = std::vector<Referent>;

    struct Traits {
        std::vector<std::string> names;
        bool isDynamic = false;
    };

    Value value0();
    Value::Members members0();
    Value associativeArray0();

    Value value3();
    Value referable3(std::uint8_t marker, std::uint32_t head);
    std::string text3();
    void appendMembers3(Value::Members& members);
    const Traits& traits3(std::uint32_t head);
    Value object3(std::uint32_t head);
    Value dictionary3(std::uint32_t count);

    template<class Read>
    Value::Items items(std::uint32_t count, Read readItem);
    template<class Read>
    Value numbers(std::uint32_t count, Read readNumber);
    template<class Read>
    Value remember(Referents& table, Read readValue);
    Value recall(const Referents& table, std::size_t index);
    std::string text(std::size_t length);
    void charge(std::size_t weight);
    void reach(int depth);

    ByteReader& m_in;
    Referents m_referents0;
    Referents m_referents3;
    std::vector<std::string> m_texts;
    std::deque<Traits> m_traits; // an object's traits stay in place while its members add more
    std::size_t m_weight = 0;
    int m_depth = 0;
    int m_deepest = 0;
};

} // namespace quarn::amf
