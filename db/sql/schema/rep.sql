-- The PPP's responsibles of an establishment, one row per responsible and cost centre: reptip 0 the
-- company's representative (one per cost centre), 1 environmental records, 2 biological monitoring.
-- repcod the responsible's number in the establishment, shared by its rows; repncc and repcta the cost
-- centre's name and account as they were when the row was written; repdin empty for kind 0.
CREATE TABLE rep (
  repemp  INTEGER NOT NULL,
  repcod  INTEGER NOT NULL,
  reppcc  INTEGER NOT NULL,
  reptip  SMALLINT DEFAULT 0 NOT NULL,
  repopc  SMALLINT DEFAULT 0 NOT NULL,
  repncc  VARCHAR(50),
  repcta  VARCHAR(30),
  repnit  VARCHAR(11),
  repnom  VARCHAR(50),
  repdin  DATE,
  repdte  DATE,
  reprcc  VARCHAR(40),
  CONSTRAINT pk_rep PRIMARY KEY (repemp, repcod, reppcc)
);
