/*
 * Numbers the three stem lengths from 1, so a zero value is none of them.
 */
#pragma once
namespace LocalApplication {

enum class StemLength : int { Short = 1, Medium = 2, Long = 3 };

}  // namespace LocalApplication
