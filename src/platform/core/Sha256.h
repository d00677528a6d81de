// SHA-256 and HMAC-SHA-256, for sealing stored values (not for secrecy of the data itself).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

using Digest256 = std::array<uint8_t, 32>;

Digest256 Sha256(std::string_view data);
Digest256 HmacSha256(std::string_view key, std::string_view message);
