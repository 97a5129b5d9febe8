#pragma once
#include <string>

#include "font_tables.h"

namespace kamvo::fontgen {

// Writes font_data.cpp (the definitions declared in font/font_data.h).
void write_tables(const FontTables& tables, const std::string& path);

}  // namespace kamvo::fontgen
