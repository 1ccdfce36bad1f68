-- The pay items each employer chose for the selected pay items report, kept between uses.
CREATE TABLE protmp (
  empreg  INTEGER NOT NULL,
  procod  INTEGER NOT NULL,
  pronom  VARCHAR(30),
  CONSTRAINT pk_protmp PRIMARY KEY (empreg, procod)
);
