#include "app/Application.h"

int main(int argc, char** argv) { return quandrelo::RunQuandrelo(argc, argv); }
