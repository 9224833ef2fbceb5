#pragma once
// Counts the heap bytes this test program holds, so a test can bound what one call needs at
// its peak. Every operator new and delete of the program goes through the counter.
#include <cstddef>

namespace storage_test {

class PeakHeap {
 public:
  PeakHeap();  // starts measuring from what is held now
  // The most bytes held at once since construction, beyond what was held then.
  std::size_t Bytes() const;

 private:
  std::size_t base_;
};

}  // namespace storage_test
