#pragma once
// The century of a year given in one or two figures, the same wherever a date is read (a date
// box, a CSV cell, a text project): 1930..2029, "29" being 2029 and "30" 1930. A year of more
// figures stands as written.
constexpr int FullYear(int year, int figures)
{
    if (figures > 2)
        return year;
    return year + (year < 30 ? 2000 : 1900);
}
