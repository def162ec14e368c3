#include "app/application.hpp"

int main(int argumentCount, char** arguments) {
    return quorvane::RunGame(argumentCount, arguments);
}
