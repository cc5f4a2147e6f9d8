#include "isdnterm_line.h"

std::unique_ptr<Line> make_dev_line(int, bool)
{
    return nullptr;
}
