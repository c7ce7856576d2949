// Program entry of the export module.
int main(int argc, char** argv) { return 0; }
