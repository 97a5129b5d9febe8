// A recording stand-in for the platform's keyboard and close delivery.
#pragma once
#include <vector>

#include "win/input.h"

namespace kamvo::test {

struct DeliveredKey {
  UINT virtual_key;
  UINT scan_code;
  bool down;
  bool extended;
  bool operator==(const DeliveredKey&) const = default;
};

std::vector<DeliveredKey>& DeliveredKeys();
std::vector<HWND>& DeliveredCloses();
void ClearDelivered();

}  // namespace kamvo::test
