#pragma once
// Reassembles fixed-size records from a byte stream. A named pipe in byte mode (or a socket) may hand
// over a record in pieces, for instance after a write that was cut short; whole records come out in
// order and a piece waits for the rest.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

class RecordAssembler
{
public:
    // A record size of 0 passes every chunk on as it came.
    explicit RecordAssembler(size_t recordSize) : size(recordSize) { buffer.reserve(recordSize); }

    // Appends n bytes and calls emit(const uint8_t *record, size_t length) for each completed record.
    template <class Emit> void feed(const uint8_t *data, size_t n, Emit &&emit)
    {
        if (size == 0) {
            if (n > 0)
                emit(data, n);
            return;
        }
        while (n > 0) {
            if (buffer.empty() && n >= size) {
                emit(data, size);
                data += size;
                n -= size;
                continue;
            }
            const size_t take = n < size - buffer.size() ? n : size - buffer.size();
            buffer.insert(buffer.end(), data, data + take);
            data += take;
            n -= take;
            if (buffer.size() == size) {
                emit(buffer.data(), size);
                buffer.clear();
            }
        }
    }

    // Bytes of an incomplete record that wait for the rest.
    size_t pending() const { return buffer.size(); }

private:
    size_t size;
    std::vector<uint8_t> buffer;
};
