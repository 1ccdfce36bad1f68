CREATE TABLE fnc (
  empreg  INTEGER NOT NULL,
  fnccod  INTEGER NOT NULL,
  fncnom  VARCHAR(100),
  fnccbo  VARCHAR(6) DEFAULT '' NOT NULL,
  CONSTRAINT pk_fnc PRIMARY KEY (empreg, fnccod)
);
