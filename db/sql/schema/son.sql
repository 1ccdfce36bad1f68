-- Which statutory files an establishment takes part in for a competence: 0 left out, 1 chosen (sefip 2:
-- left out because its last preparation found no worker).
CREATE TABLE son (
  empresa   INTEGER NOT NULL,
  meseano   DATE NOT NULL,
  sefip     SMALLINT DEFAULT 1 NOT NULL,
  caged     SMALLINT DEFAULT 1 NOT NULL,
  seguro    SMALLINT DEFAULT 1 NOT NULL,
  rais      SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_son PRIMARY KEY (empresa, meseano)
);
