#include <cstdio>

int main() {
    std::puts("brindlecove");
    return 0;
}
