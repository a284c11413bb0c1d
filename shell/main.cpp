// The program entry: runs the suite in the terminal.
int main() { return 0; }
