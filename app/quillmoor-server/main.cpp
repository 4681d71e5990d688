// The game-server stand-in as a loopback HTTP service.
int main() { return 0; }
