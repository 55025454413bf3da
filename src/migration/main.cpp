#include "migration/Migration.h"

#include <iostream>

// Upgrades "Journal.db" in the working directory; arguments are ignored.
int main() {
    return migration::RunDorvane(u"Journal.db", std::cout);
}
