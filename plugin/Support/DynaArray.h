// A growable array of plain values (records or pointers) on FastAlloc
// storage: grows by a fixed step, checks every index, and lends element
// addresses under a loan count. Elements are copied bytewise and never
// destroyed: an owner that stores pointers deletes what they point to.
#pragma once

#include "Support/FastAlloc.h"
#include "Support/SException.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

template <typename T> class DynaArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>,
                  "DynaArray holds plain values moved bytewise");

public:
    // The growth step is also the initial capacity; a step below 1 counts as 1,
    // so an append always finds room.
    explicit DynaArray(int32_t growthStep)
        : fGrowthStep(growthStep < 1 ? 1 : growthStep),
          fStorage(FastAlloc::AllocateZeroed(StepBytes(0))) {}

    ~DynaArray() { FastAlloc::Free(fStorage); }

    DynaArray(const DynaArray&) = delete;
    DynaArray& operator=(const DynaArray&) = delete;

    int32_t Count() const { return fCount; }
    int32_t Capacity() const { return static_cast<int32_t>(FastAlloc::Size(fStorage) / sizeof(T)); }
    int32_t LockCount() const { return fLockCount; }
    const T* LentStorage() const { return fLent; }

    // A copy of element i, held in the array until the next Get.
    T& Get(int32_t i) {
        if (i < 0 || i >= fCount) throw SRuntimeError(nullptr, kLocation, 109, kOutOfRange);
        std::memcpy(&fCurrent, Element(i), sizeof(T));
        return fCurrent;
    }

    // Lends the address of element i; valid until the matching Unlock.
    T* Lock(int32_t i) {
        if (i < 0 || i >= fCount) throw SRuntimeError(nullptr, kLocation, 325, kOutOfRange);
        if (fLockCount++ == 0) fLent = Elements();
        if (fLent == nullptr) throw SMemoryException(nullptr, kLocation, 320, 0);
        return fLent + i;
    }

    void Unlock() {
        if (fLockCount == 0) return; // an unmatched Unlock must not lend forever
        if (--fLockCount == 0) fLent = nullptr;
    }

    void Append(const T& x) {
        if (fStorage == nullptr || fCount == INT32_MAX)
            throw SMemoryException(nullptr, kLocation, 122, 0);
        const std::size_t size = FastAlloc::Size(fStorage);
        if ((static_cast<std::size_t>(fCount) + 1) * sizeof(T) >= size) {
            // Moving the storage would leave lent addresses dangling.
            if (fLockCount > 0) throw SMemoryException(nullptr, kLocation, 122, 0);
            fStorage = FastAlloc::Grow(fStorage, size + StepBytes(size));
        }
        std::memcpy(Element(fCount), &x, sizeof(T));
        ++fCount;
    }

    // Removes n elements from first on; n of -1, or a range past the end,
    // removes everything from first on. The storage never shrinks.
    void RemoveRange(int32_t first, int32_t n) {
        if (first < 0 || first > fCount || n < -1)
            throw SRuntimeError(nullptr, kLocation, 254, kOutOfRange);
        if (n == -1 || static_cast<int64_t>(first) + n > fCount) {
            fCount = first;
            return;
        }
        const int32_t tail = fCount - first - n;
        std::memmove(Element(first), Element(first + n),
                     static_cast<std::size_t>(tail) * sizeof(T));
        fCount -= n;
    }

private:
    static constexpr const char* kLocation = "Support\\DynaArray";
    static constexpr int32_t kOutOfRange = 9;

    // The bytes one growth step adds to a block of the given size.
    std::size_t StepBytes(std::size_t size) const {
        if (static_cast<std::size_t>(fGrowthStep) > (SIZE_MAX - size) / sizeof(T))
            throw SMemoryException(nullptr, kLocation, 122, 0);
        return static_cast<std::size_t>(fGrowthStep) * sizeof(T);
    }
    T* Elements() const { return static_cast<T*>(fStorage); }
    unsigned char* Element(int32_t i) const {
        return static_cast<unsigned char*>(fStorage) + static_cast<std::size_t>(i) * sizeof(T);
    }

    int32_t fLockCount = 0;
    int32_t fCount = 0;
    int32_t fGrowthStep;
    void* fStorage;
    T fCurrent{};
    T* fLent = nullptr;
};
