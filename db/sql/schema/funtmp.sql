-- The workers chosen for the collective text for signature: the selection belongs to the establishment
-- and stays until it is removed, for every user of that establishment.
CREATE TABLE funtmp (
  funemp  INTEGER NOT NULL,
  funcod  INTEGER NOT NULL,
  funnom  VARCHAR(50),
  CONSTRAINT pk_funtmp PRIMARY KEY (funemp, funcod)
);
