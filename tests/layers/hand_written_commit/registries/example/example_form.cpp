// A form that ends its write by hand: the check must name this line.
void gravar() {
    dm->zco.commit();
}
