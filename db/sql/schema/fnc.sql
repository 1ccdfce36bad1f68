CREATE TABLE fnc (
  empreg  INTEGER NOT NULL,
  fnccod  INTEGER NOT NULL,
  fncnom  VARCHAR(100),
  fnccbo  VARCHAR(6) DEFAULT '' NOT NULL,
  -- 1 active, 9 deleted.
  ativo   SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_fnc PRIMARY KEY (empreg, fnccod)
);
