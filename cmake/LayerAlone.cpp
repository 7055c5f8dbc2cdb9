// The program each layer of the game is linked into on its own: it runs nothing, it only has the
// linker resolve every symbol of the layer against the layers below it.
int main() { return 0; }
